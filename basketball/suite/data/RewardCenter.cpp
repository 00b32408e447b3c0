/*
 * Runs the screen that gives coins on a timer and cash for a video. Update reads both cool-down
 * timers every frame and sets the buttons, captions and video sprite from them. The coin button
 * pays at once, while the video button only asks the SDK manager to show a video and VideoCallback
 * does the paying. Both payouts go through GlobalData, start their own cool-down and launch
 * RecharSuccess for the falling images.
 */
#include "basketball/suite/data/RewardCenter.h"

#include "basketball/suite/data/CDManager.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/data/GameSoundController.h"
#include "basketball/suite/data/GlobalData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace suite {
namespace {

void Pay(MoneyType type, int amount) {
  if (GlobalData* data = GlobalData::share.get()) data->AddUserMoney(type, amount);
}

void GetCoinsSound() {
  if (GameSoundController* sound = GameSoundController::share.get()) sound->PlayGetCoins();
}

// A missing timer counts as not cooling, so a true result also tells the caller that the timer can
// be dereferenced.
bool Cooling(CDManager* timer) { return timer && timer->CheckCD(); }

}  // namespace

sv::Ref<RewardCenter> RewardCenter::share;

void RewardCenter::Awake() { share = this; }

// Asks about a video whenever the screen is enabled; ShowVideoButton then reads the answer from
// hasVideo.
void RewardCenter::OnEnable() {
  if (GameSDKManager* sdk = GameSDKManager::share.get()) sdk->CheckHasVideo();
}

void RewardCenter::Update() {
  const bool coinCooling = Cooling(_freeCoinCD.get());
  if (_timeRewardButton) _timeRewardButton->SetInteractable(!coinCooling);
  if (_timeRewardText) {
    _timeRewardText->SetText(coinCooling ? CDManager::TransToDataTime(_freeCoinCD->GetLeftTime())
                                         : std::to_string(_timeReward) + " Coin");
  }
  const bool videoCooling = Cooling(_videoCD.get());
  if (_videoButton) _videoButton->SetInteractable(!videoCooling);
  ShowVideoButton(videoCooling);
}

void RewardCenter::ShowVideoButton(bool coolingDown) {
  const GameSDKManager* sdk = GameSDKManager::share.get();
  // While cooling down the caption has to stay visible to show the time left, even if no video is
  // available just then.
  const bool offered = coolingDown || (sdk && sdk->hasVideo);
  auto* image = _videoButton ? _videoButton->gameObject()->GetComponent<sv::Image>() : nullptr;
  if (image) image->SetSprite(offered ? _hasVideoSprite : _noVideoSprite);
  if (!_videoRewardText) return;
  _videoRewardText->gameObject()->SetActive(offered);
  _videoRewardText->SetText(coolingDown ? CDManager::TransToDataTime(_videoCD->GetLeftTime())
                                        : std::to_string(_videoReward) + " Cash");
}

// The cool-down is not tested here; Update keeps the button from being pressed while it runs.
void RewardCenter::TimeRewardButtonCallback() {
  if (GameSDKManager* sdk = GameSDKManager::share.get()) {
    sdk->UmengOnEventValue("freecoin", "Reward", std::to_string(_timeReward), 1);
  }
  sv::Debug::Log("get free coins " + std::to_string(_timeReward));
  GetCoinsSound();
  Pay(MoneyType::Coin, _timeReward);
  if (_freeCoinCD) _freeCoinCD->StartCD();
  StartCoroutine(RecharSuccess(_coinTemplate));
}

// Pays nothing and starts no cool-down, so a video that is never answered costs the player
// nothing.
void RewardCenter::VideoRewardButtonCallback() {
  GameSDKManager* sdk = GameSDKManager::share.get();
  if (sdk && sdk->hasVideo) sdk->ShowVideo(GameSDKManager::kVideoReward, _videoReward);
}

void RewardCenter::VideoCallback() {
  if (GameSDKManager* sdk = GameSDKManager::share.get()) {
    sdk->UmengOnEventValue("video", "Reward", std::to_string(_videoReward), 1);
  }
  GetCoinsSound();
  Pay(MoneyType::Cash, _videoReward);
  if (_videoCD) _videoCD->StartCD();
  StartCoroutine(RecharSuccess(_cashTemplate));
}

// Shows the falling images only and adds no money; every type other than Cash gets the coin
// images.
void RewardCenter::RechargeEvent(MoneyType type) {
  StartCoroutine(RecharSuccess(type == MoneyType::Cash ? _cashTemplate : _coinTemplate));
}

void RewardCenter::CloseDialog() {
  if (GameSoundController* sound = GameSoundController::share.get()) sound->PlayButton();
  gameObject()->SetActive(false);
}

// The template name is taken by value because the coroutine goes on over later frames, when a
// caller's string may be gone.
sv::Routine RewardCenter::RecharSuccess(std::string currencyTemplate) {
  if (currencyTemplate.empty() || !sv::Templates::Has(currencyTemplate)) co_return;
  // The halving is done in integers, so a width of 641 gives 320.
  const float halfWidth = static_cast<float>(sv::Screen::width() / 2);
  const float halfHeight = static_cast<float>(sv::Screen::height() / 2);
  // One image is made per frame, which spreads the 50 over 50 frames instead of creating them in
  // one burst.
  for (int i = 0; i < kFallingImages; ++i) {
    sv::GameObject* piece = sv::Templates::Instantiate(currencyTemplate, transform());
    if (piece) {
      piece->transform()->SetLocalPosition({sv::Random::Range(-halfWidth, halfWidth), halfHeight, 0});
      // Read after the local position is set, so the target keeps the image's own world x and only
      // y changes: it falls straight down.
      sv::Vector3 to = piece->transform()->position();
      to.y = -10;
      sv::Tweens::Move(*piece->transform(), to, sv::Random::Range(0.3f, 0.8f))
          .SetEase(sv::Ease::InQuad)
          .OnComplete([gone = sv::Ref<sv::GameObject>(piece)] {
            // The image may already have been destroyed before the tween ends, so the reference is
            // tested first.
            if (gone) sv::Object::Destroy(gone.get());
          });
    }
    co_await sv::NextFrame();
  }
}

const sv::MethodTable& RewardCenter::Methods() const {
  using M = RewardCenter;
  static const sv::MethodTable table =
      sv::MethodTable::Of<M>()
          .Add("TimeRewardButtonCallback", &M::TimeRewardButtonCallback)
          .Add("VideoRewardButtonCallback", &M::VideoRewardButtonCallback)
          .Add("CloseDialog", &M::CloseDialog);
  return table;
}

}  // namespace suite
