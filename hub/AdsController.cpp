/*
 * Keeps one ads object across scene loads and routes the ads SDK's events to the log and to the
 * reward handling. An earned reward reaches Rewarded, which pays the stored claim if there is one
 * and otherwise calls the canvas. The claim links ShowRewardedFor to that later event: it is
 * stored just before the video is shown and dropped on payment or when the video closes, so the
 * reward event has to come before the closed one to pay it.
 */
#include "hub/AdsController.h"

#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/services/AdsSystem.h"

namespace hub {

sv::Ref<AdsController> AdsController::instance;

// Every chained scene may carry a copy; the first one stays for the whole run and each later
// copy removes itself at the end of its first frame, after asking for the banner again.
void AdsController::Start() {
  if (!instance) instance = this;
  else if (instance != this) Destroy(gameObject());
  DontDestroyOnLoad(gameObject());
  sv::AdsSdk& sdk = sv::AdsSystem::Sdk();
  // The flags are set before Listen, which initialises the SDK, so they are already in place when
  // it starts.
  sdk.SetConsent(true);
  sdk.SetChildDirected(false);
  sdk.SetDoNotSell(false);
  // Only the kept controller listens: a copy that listened too would pay one watched video
  // once per copy.
  if (instance == this && !listening_) Listen();
  ShowBannerAd();
}

void AdsController::OnDestroy() {
  // A copy that never listened has no subscriptions to remove.
  if (!listening_) return;
  sv::AdsSdk& sdk = sv::AdsSystem::Sdk();
  // The braced list needs a single element type, hence the cast of the rewarded events to their
  // base.
  for (sv::AdEvents* events : {&sdk.banner, &sdk.interstitial,
                               static_cast<sv::AdEvents*>(&sdk.rewarded)}) {
    events->error.Unsubscribe(this);
    events->opened.Unsubscribe(this);
    events->closed.Unsubscribe(this);
  }
  sdk.rewarded.rewardEarned.Unsubscribe(this);
  // This handler was subscribed under the address of claim_, so unsubscribing with this does not
  // cover it.
  sdk.rewarded.closed.Unsubscribe(&claim_);
}

void AdsController::Listen() {
  listening_ = true;
  sv::AdsSdk& sdk = sv::AdsSystem::Sdk();
  Watch(sdk.banner, "Banner");
  Watch(sdk.interstitial, "Interstitial");
  Watch(sdk.rewarded, "Rewarded video");
  // The handlers capture a raw this, so OnDestroy must unsubscribe them before the object goes
  // away.
  sdk.rewarded.rewardEarned.Subscribe(this, [this] { Rewarded(); });
  // Watch has already subscribed to this same event under this; a separate key tells the two
  // handlers apart.
  sdk.rewarded.closed.Subscribe(&claim_, [this] { claim_ = nullptr; });
  // The callback captures nothing, so it can still run after this object is gone.
  sdk.Initialize([](bool started, const std::string& error) {
    if (started) sv::Debug::Log("Ads SDK started");
    else sv::Debug::LogWarning("Ads SDK did not start: " + error);
  });
}

void AdsController::Watch(sv::AdEvents& events, const std::string& kind) {
  // The label is captured by value because the handler outlives this call and its reference
  // parameter.
  events.error.Subscribe(this, [kind](const std::string& error) {
    sv::Debug::LogWarning(kind + " ad error: " + error);
  });
  events.opened.Subscribe(this, [kind] { sv::Debug::Log(kind + " ad opened"); });
  events.closed.Subscribe(this, [kind] { sv::Debug::Log(kind + " ad closed"); });
}

void AdsController::Rewarded() {
  if (claim_) {
    // The claim is moved out and cleared before the call, so a reward that itself asks for another
    // video can store a new claim without it being wiped afterwards. The explicit clear is needed
    // because a moved-from std::function is not guaranteed to be empty.
    std::function<void()> reward = std::move(claim_);
    claim_ = nullptr;
    reward();
    return;
  }
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  if (!canvas) {
    sv::Debug::LogWarning("Rewarded video watched, but no level is open to skip");
    return;
  }
  canvas->RewardCallback();
  sv::Debug::Log("Player rewarded: level skipped");
}

void AdsController::ShowBannerAd() {
  sv::AdsSdk& sdk = sv::AdsSystem::Sdk();
  if (sdk.IsBannerLoaded()) sdk.ShowBanner(sv::BannerPosition::Bottom);
}

void AdsController::ShowInterstitial() {
  sv::AdsSdk& sdk = sv::AdsSystem::Sdk();
  if (sdk.IsInterstitialLoaded()) sdk.ShowInterstitial();
}

void AdsController::ShowRewarded() {
  sv::AdsSdk& sdk = sv::AdsSystem::Sdk();
  // Stores no claim, so with none pending the reward goes to the canvas.
  if (sdk.IsRewardedVideoLoaded()) sdk.ShowRewardedVideo();
}

bool AdsController::ShowRewardedFor(std::function<void()> reward) {
  sv::AdsSdk& sdk = sv::AdsSystem::Sdk();
  if (!sdk.IsRewardedVideoLoaded()) return false;
  // Stored after the loaded test, so a refusal leaves the old claim alone, and before the show
  // call, so it is in place even if an event fires during that call.
  claim_ = std::move(reward);
  sdk.ShowRewardedVideo();
  return true;
}

void AdsController::RemoveBannerAd() { sv::AdsSystem::Sdk().HideBanner(); }

const sv::MethodTable& AdsController::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<AdsController>()
                                           .Add("ShowBannerAd", &AdsController::ShowBannerAd)
                                           .Add("ShowInterstitial", &AdsController::ShowInterstitial)
                                           .Add("ShowRewarded", &AdsController::ShowRewarded)
                                           .Add("RemoveBannerAd", &AdsController::RemoveBannerAd);
  return table;
}

}  // namespace hub
