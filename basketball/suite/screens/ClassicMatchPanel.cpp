/*
 * Runs the wait before a classic match. SetIndex resets the panel for a court and starts
 * MatchTimer, which waits for the search to end, starts the coin animation, takes the fee and
 * loads the court. The counted fees and prize are only figures on the screen: the real payment is
 * made once, after the animation's time, with the fee read again from GlobalData.
 */
#include "basketball/suite/screens/ClassicMatchPanel.h"

#include <algorithm>
#include <string>

#include "basketball/suite/data/GameBMGController.h"
#include "basketball/suite/data/GameSceneManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/PanelManager.h"
#include "basketball/suite/screens/CircularRolling.h"
#include "basketball/suite/screens/CoinCount.h"
#include "basketball/suite/screens/MoneyBarCore.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void ShowNumber(const sv::Ref<sv::Text>& label, int value) {
  if (label) label->SetText(MoneyBarCore::N0(value));
}

// Courts count from 1 here but from 0 in GlobalData, hence the - 1. Without GlobalData the fee is
// 0.
int Fee(int court) { return GlobalData::share ? GlobalData::share->GetClassicEntryFee(court - 1) : 0; }
int Prize(int court) { return GlobalData::share ? GlobalData::share->GetClassicPrize(court - 1) : 0; }

GameBMGController* Music() { return GameBMGController::share.get(); }

}  // namespace

void ClassicMatchPanel::SetPlayerFee(int fee) {
  // Held at 0 so that RefreshGold can end when the step doesn't divide the fee: 75 goes down by 2
  // to 1, then to 0 instead of -1.
  _playerFee = std::max(fee, 0);
  ShowNumber(_playerFeeText, _playerFee);
}

void ClassicMatchPanel::SetCompetitorFee(int fee) {
  _competitorFee = std::max(fee, 0);
  ShowNumber(_competitorFeeText, _competitorFee);
}

void ClassicMatchPanel::SetPrizeCount(int count) {
  _prizeCount = count;
  ShowNumber(_prizeCountText, count);
}

void ClassicMatchPanel::SetIndex(int index) {
  // Stops a search still running from an earlier call, which could otherwise go on to pay and load
  // a second time.
  StopAllCoroutines();
  _index = index + 1;
  if (_titleText) _titleText->SetText("COURT " + std::to_string(_index));
  SetPlayerFee(Fee(_index));
  SetCompetitorFee(Fee(_index));
  SetPrizeCount(0);
  if (_returnButton) _returnButton->SetActive(true);
  StartCoroutine(MatchTimer());
}

sv::Routine ClassicMatchPanel::MatchTimer() {
  if (Music()) Music()->PlaySearching();
  // Only `this` goes into the wait: the routine ends with this component.
  co_await sv::WaitUntil([this] { return !_competitorMatcher || _competitorMatcher->matchOver; });
  // From here on the player can't leave by the button, since the match is about to be paid.
  if (_returnButton) _returnButton->SetActive(false);
  co_await sv::WaitForSeconds(0.5f);
  PlayEffect();
  // RefreshGold runs as a routine of its own, so this is a fixed pause and not a wait for the
  // count to end.
  co_await sv::WaitForSeconds(2.2f);
  if (_goldImage) _goldImage->SetActive(true);
  co_await sv::WaitForSeconds(1);
  GlobalData* data = GlobalData::share.get();
  // The fee is paid only now, and only if the coins still cover it.
  if (!data || !data->AddUserMoney(MoneyType::Coin, -Fee(_index))) {
    // The button was hidden above, so it must come back here to let the player leave a match that
    // couldn't be paid.
    if (_returnButton) _returnButton->SetActive(true);
    co_return;
  }
  // The court and mode are stored before the load is asked for, so they are in place for the scene
  // that follows.
  data->_gameSceneId = _index;
  data->_playModel = ControllerMode::Classic;
  if (GameSceneManager* scenes = GameSceneManager::share.get()) scenes->Loading(SceneNames::Court(_index));
  if (Music()) Music()->PlayOutGame();
}

void ClassicMatchPanel::PlayEffect() {
  if (_goldImage) _goldImage->SetActive(false);
  StartCoroutine(RefreshGold());
}

sv::Routine ClassicMatchPanel::RefreshGold() {
  const int fee = Fee(_index);
  const int prize = Prize(_index);
  const int feeStep = CoinCount::PerStep(fee, CoinCount::kFeeSteps);
  const int prizeStep = CoinCount::PerStep(prize, CoinCount::kPrizeSteps);
  // Goes on until both fees are 0 and the prize is full, as they may need different numbers of
  // steps. A step is at least 1, so each count gets there.
  while (_playerFee != 0 || _competitorFee != 0 || _prizeCount != prize) {
    SetPlayerFee(_playerFee - feeStep);
    SetCompetitorFee(_competitorFee - feeStep);
    SetPrizeCount(CoinCount::Step(_prizeCount, prizeStep, prize));
    co_await sv::WaitForSeconds(CoinCount::kStepSeconds);
  }
}

void ClassicMatchPanel::Return() {
  if (_menuManager) _menuManager->OpenPanel(_backPanel.get());
}

const sv::MethodTable& ClassicMatchPanel::Methods() const {
  using M = ClassicMatchPanel;
  static const sv::MethodTable table = sv::MethodTable::Of<M>().Add("Return", &M::Return);
  return table;
}

}  // namespace suite
