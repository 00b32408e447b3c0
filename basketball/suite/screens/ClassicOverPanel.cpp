/*
 * Shows the result of a classic match. OnEnable reads the winner and scores from the running
 * controller and the prize from GlobalData, marks both sides, then starts RefreshGold, which moves
 * the prize figure over to the winner's. It only changes what is shown and pays out nothing. The
 * two buttons leave for the main menu scene, each with its own menu.
 */
#include "basketball/suite/screens/ClassicOverPanel.h"

#include <string>

#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/MultiModelController.h"
#include "basketball/suite/screens/CoinCount.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Show(const sv::Ref<sv::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

void ShowNumber(const sv::Ref<sv::Text>& label, int value) {
  if (label) label->SetText(MoneyBarCore::N0(value));
}

void Go(MenuType menu) {
  if (GameSceneManager* scenes = GameSceneManager::share.get()) scenes->GotoMainMenuScene(menu);
}

}  // namespace

void ClassicOverPanel::SetPlayerFee(int fee) {
  _playerFee = fee;
  ShowNumber(_player._feeText, fee);
}

void ClassicOverPanel::SetCompetitorFee(int fee) {
  _competitorFee = fee;
  ShowNumber(_competitor._feeText, fee);
}

void ClassicOverPanel::SetPrizeCount(int count) {
  // The last step may be larger than what is left, so the rest is held at 0, the value RefreshGold
  // waits for.
  _prizeCount = std::max(count, 0);
  ShowNumber(_prizeText, _prizeCount);
}

void ClassicOverPanel::OnEnable() {
  // The cast gives null when there is no controller or it is of another kind. The screen then
  // shows a defeat with both scores at 0.
  const auto* match = dynamic_cast<const MultiModelController*>(GameController::share.get());
  const GlobalData* data = GlobalData::share.get();
  const int prize = data ? data->GetClassicPrize(data->GameSceneID() - 1) : 0;
  const bool won = match && match->IsPlayerWin();
  // RefreshGold hides the prize when it ends, so it has to be shown again for the next result.
  if (_prizeText) _prizeText->gameObject()->SetActive(true);
  SetPlayerFee(0);
  SetCompetitorFee(0);
  SetPrizeCount(prize);
  if (_titleText) _titleText->SetText(won ? kVictory : kDefeat);
  Mark(_player, won, match ? match->_player.Score() : 0);
  Mark(_competitor, !won, match ? match->_competitor.Score() : 0);
  StartCoroutine(RefreshGold(won, prize));
}

void ClassicOverPanel::Mark(OverInfo& side, bool won, int score) {
  if (side._cupImage) side._cupImage->SetColor(won ? _winCupColor : _defeatCupColor);
  if (side._scoreText) {
    side._scoreText->SetText(std::to_string(score));
    // The colour is set for the loser too, so a side that won last time doesn't keep its winning
    // colour.
    side._scoreText->SetColor(won ? _winColor : sv::Color::white());
  }
  Show(side._winTag, won);
  Show(side._winRect, won);
}

sv::Routine ClassicOverPanel::RefreshGold(bool player, int prize) {
  co_await sv::WaitForSeconds(1);
  const int step = CoinCount::PerStep(prize, CoinCount::kPrizeSteps);
  // Both figures reach their ends on the same step, as each is clamped. A prize of 101 moves by 2:
  // after 50 steps the winner has 100 and 1 is left, and step 51 gives 101 and 0. A prize of 0
  // ends the loop at once.
  while (true) {
    const int amount = player ? _playerFee : _competitorFee;
    if (amount == prize && _prizeCount == 0) break;
    const int next = CoinCount::Step(amount, step, prize);
    if (player) {
      SetPlayerFee(next);
    } else {
      SetCompetitorFee(next);
    }
    SetPrizeCount(_prizeCount - step);
    co_await sv::WaitForSeconds(CoinCount::kStepSeconds);
  }
  if (_prizeText) _prizeText->gameObject()->SetActive(false);
}

void ClassicOverPanel::BackToMainMenu() { Go(MenuType::Main); }

// Goes back to choosing a court instead of restarting the match directly.
void ClassicOverPanel::Replay() { Go(MenuType::ClassicSelect); }

const sv::MethodTable& ClassicOverPanel::Methods() const {
  using M = ClassicOverPanel;
  static const sv::MethodTable table =
      sv::MethodTable::Of<M>().Add("BackToMainMenu", &M::BackToMainMenu).Add("Replay", &M::Replay);
  return table;
}

}  // namespace suite
