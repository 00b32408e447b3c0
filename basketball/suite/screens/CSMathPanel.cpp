/*
 * Draws one pairing by passing each side through Mark, which sets name, picture and medal
 * together. OnDisable uses the same path to blank the box, so a reopened bracket shows no stale
 * result.
 */
#include "basketball/suite/screens/CSMathPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {

void CSMathPanel::OnDisable() {
  for (int side = 0; side < 2; ++side) Mark(side, nullptr, false, true);
}

void CSMathPanel::SetMatchPlayer(const CSMatchGroup& group) {
  const bool decided = group.Decided();
  // With scores of 2 and 1 in a decided pairing, side 0 gets the medal and side 1 turns grey.
  const bool firstWon = group.score1 > group.score2;
  Mark(0, group.player1, decided, firstWon);
  Mark(1, group.player2, decided, !firstWon);
}

void CSMathPanel::Mark(int side, const Entrant& player, bool shown, bool winner) {
  if (_names[side]) {
    _names[side]->SetText(player ? player->name : kUnknown);
    // The null test comes first, since an unknown entrant would otherwise equal an unset _user and
    // take the user's colour.
    _names[side]->SetColor(player && player == _user ? _userColor : sv::Color::white());
  }
  if (_heads[side]) _heads[side]->SetColor(!shown || winner ? sv::Color::white() : _grayColor);
  if (_medals[side]) _medals[side]->SetActive(shown && winner);
}

}  // namespace suite
