/*
 * Offers a revive at a price. Enabling the screen writes the texts for the game model, shows
 * either the video or the cash choice and starts the countdown. Use accepts, NoUse declines, and a
 * countdown that runs out declines too. Both ask the controller whether the relive is still
 * offered, so neither acts once the offer is gone.
 */
#include "basketball/suite/screens/SingleExtraUIManager.h"

#include <string>

#include "basketball/suite/data/GameController.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GlobalData.h"
#include "platform/core/GameObject.h"
#include "platform/core/MethodTable.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Show(sv::Image* image, bool shown) {
  if (image) image->gameObject()->SetActive(shown);
}

}  // namespace

sv::Ref<SingleExtraUIManager> SingleExtraUIManager::share;

void SingleExtraUIManager::Awake() { share = this; }

// Without a controller the answer is false, so the offer falls back to balls.
bool SingleExtraUIManager::Timed() const {
  const GameController* c = GameController::share.get();
  return c && c->_gameModel == GameModel::TIME;
}

void SingleExtraUIManager::OnEnable() {
  GameSDKManager* sdk = GameSDKManager::share.get();
  if (sdk) sdk->CheckHasVideo();
  const bool timed = Timed();
  if (_titleText) _titleText->SetText(timed ? "Extra Time" : "Extra Ball");
  if (_extraText) {
    _extraText->SetText(timed ? "+" + std::to_string(_extraTime) + " Sec" : "+" + std::to_string(_extraBall) + " Ball");
  }
  if (_extraImage) {
    // The first sprite belongs to extra time, the second to extra balls.
    _extraImage->SetSprite(_sprites[timed ? 0 : 1]);
    _extraImage->SetNativeSize();
  }
  if (_costText) _costText->SetText(std::to_string(_extraCost));
  // Refilled before the timer starts, so a second showing gets the full time again.
  _updateTime = _stayTime;
  const bool video = sdk && sdk->HasVideo();
  Show(_videoImage.get(), video);
  Show(_useImage.get(), !video);
  Show(_costBg.get(), !video);
  StartCoroutine(Timer(kTimerStep));
}

void SingleExtraUIManager::Use() {
  GameController* c = GameController::share.get();
  GlobalData* data = GlobalData::share.get();
  if (!c || !c->ReliveOffered()) return;
  const int extra = Timed() ? _extraTime : _extraBall;
  GameSDKManager* sdk = GameSDKManager::share.get();
  if (sdk && sdk->HasVideo()) {
    // The revive comes back through the host's relive callback.
    sdk->ShowVideo(2, extra);
    return;
  }
  // Tested from left to right: a short balance stops before money is taken, and Relive is reached
  // only after the deduction succeeds. At a cost of 2, a balance of 1 returns here and the
  // countdown goes on.
  if (!data || data->GetUserMoney(MoneyType::Cash) < _extraCost || !data->AddUserMoney(MoneyType::Cash, -_extraCost)) {
    return;
  }
  c->Relive(extra);
  if (sdk) sdk->UmengOnEventValue("cashrevive", SingleTypeName(data->_singleType), std::to_string(_extraCost), 1);
}

void SingleExtraUIManager::NoUse() {
  GameController* c = GameController::share.get();
  if (c && c->ReliveOffered()) c->GameOver();
}

// Runs on game time while the offer shows; the offer lapses at 0.
sv::Routine SingleExtraUIManager::Timer(float dt) {
  while (true) {
    co_await sv::WaitForSeconds(dt);
    _updateTime -= dt;
    // With 8 seconds to stay, 4 left fills half the picture. A stay time of 0 gives an empty bar
    // instead of a division by zero.
    if (_progressImage) _progressImage->SetFillAmount(_stayTime > 0 ? _updateTime / _stayTime : 0);
    if (_updateTime <= 0) break;
  }
  NoUse();
}

const sv::MethodTable& SingleExtraUIManager::Methods() const {
  using M = SingleExtraUIManager;
  static const sv::MethodTable table = sv::MethodTable::Of<M>().Add("Use", &M::Use).Add("NoUse", &M::NoUse);
  return table;
}

}  // namespace suite
