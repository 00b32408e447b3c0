/*
 * Shows the result of a finished championship match and carries it back into the bracket. OnEnable
 * reads the set scores from the controller, counts the sets each side won and writes the counts
 * into the user's pairing. Only then does it start ReturnMenu, which waits, advances the bracket
 * with DoGroup and loads the menu.
 */
#include "basketball/suite/screens/CSGameOverLayer.h"

#include <string>

#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void SetText(const sv::Ref<sv::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void CSGameOverLayer::OnEnable() {
  if (!_controller) return;
  // Victory comes from the controller's own verdict, not from the sets counted below.
  const bool won = _controller->IsPlayerWin();
  SetText(_resultTag, won ? kVictory : kDefeat);
  Show(_player._winTag, won);
  Show(_player._winRect, won);
  Show(_competitor._winTag, !won);
  Show(_competitor._winRect, !won);
  int playerSets = 0;
  int competitorSets = 0;
  for (int k = 0; k < ChampionshipsController::kSets; ++k) {
    const ScoreSet& set = _controller->_scoreSets[k];
    const ScoreBar& bar = _scoreBars[k];
    SetText(bar.playerScoreText, std::to_string(set._playerScore));
    SetText(bar.competitorScoreText, std::to_string(set._competitorScore));
    // A set not played holds equal points: no cup for it.
    if (set._playerScore == set._competitorScore) continue;
    const bool user = set._playerScore > set._competitorScore;
    // Each decided set adds to one side's count, colours that side's cup at the same index and
    // recolours the loser's points. A set of 21 to 15 raises playerSets; one of 10 to 12 raises
    // competitorSets.
    ++(user ? playerSets : competitorSets);
    if (sv::Image* cup = (user ? _player : _competitor)._cupImage[k].get()) cup->SetColor(_cupColor);
    if (const sv::Ref<sv::Text>& loser = user ? bar.competitorScoreText : bar.playerScoreText) loser->SetColor(_loserColor);
  }
  SetText(_playerWin, std::to_string(playerSets));
  SetText(_competitorWin, std::to_string(competitorSets));
  if (CSMatchCore* core = CSMatchCore::share.get()) {
    if (CSMatchGroup* group = core->MyselfGroup()) {
      // The user may be either entrant of the pairing, so the counts are swapped when needed. A
      // user who is player2 and won 2 sets to 0 is stored as score1 0 and score2 2.
      const bool first = group->player1 == core->Player();
      group->score1 = first ? playerSets : competitorSets;
      group->score2 = first ? competitorSets : playerSets;
    }
  }
  StartCoroutine(ReturnMenu());
}

sv::Routine CSGameOverLayer::ReturnMenu() {
  co_await sv::WaitForSeconds(kReturnDelay * sv::Time::timeScale());
  // The bracket advances before the menu scene is requested, so the menu finds the new stage.
  if (CSMatchCore* core = CSMatchCore::share.get()) core->DoGroup();
  if (GameSceneManager* scenes = GameSceneManager::share.get()) scenes->GotoMainMenuScene(MenuType::CSMath);
}

}  // namespace suite
