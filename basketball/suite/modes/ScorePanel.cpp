/*
 * Fills in the title and both scores of a finished match, and each time the panel is switched on
 * waits `_delay` seconds before opening `_overPanel` through the panel manager.
 */
#include "basketball/suite/modes/ScorePanel.h"

#include <string>

#include "basketball/suite/modes/PanelManager.h"
#include "platform/ui/Text.h"

namespace suite {

void ScorePanel::OnEnable() { StartCoroutine(ShowOver()); }

sv::Routine ScorePanel::ShowOver() {
  co_await sv::WaitForSeconds(_delay);
  if (_menuManager) _menuManager->OpenPanel(_overPanel.get());
}

void ScorePanel::SetScore(int playerScore, int competitorScore) {
  // Only a strictly higher player score wins, so 10 to 10 takes the defeat title.
  const bool won = competitorScore < playerScore;
  if (_title) _title->SetText(won ? kVictory : kDefeat);
  if (_playerScore) {
    _playerScore->SetText(std::to_string(playerScore));
    _playerScore->SetColor(won ? _winColor : sv::Color::white());
  }
  if (_competitorScore) {
    _competitorScore->SetText(std::to_string(competitorScore));
    _competitorScore->SetColor(won ? sv::Color::white() : _winColor);
  }
}

}  // namespace suite
