/*
 * Plays the part of an ad network as a small state machine: one banner flag and one full-screen
 * slot shared by interstitials and rewarded videos. Initialize must come first, or the show calls
 * do nothing. Showing an ad changes the state and then posts the matching event, Advance runs down
 * the rewarded count, and Close frees the slot.
 */
#include "platform/services/SimulatedAdNetwork.h"

#include "platform/log/Debug.h"

namespace sv {

void SimulatedAdNetwork::Initialize(std::function<void(bool started, std::string error)> onResult) {
  initialized_ = true;
  if (onResult) Post([onResult] { onResult(true, {}); });
}

bool SimulatedAdNetwork::IsBannerLoaded() const { return HasFill(); }

bool SimulatedAdNetwork::IsInterstitialLoaded() const {
  return HasFill() && fullScreen_ == FullScreenAd::None;
}

bool SimulatedAdNetwork::IsRewardedVideoLoaded() const { return IsInterstitialLoaded(); }

void SimulatedAdNetwork::ShowBanner(BannerPosition position) {
  if (!IsBannerLoaded()) {
    Debug::LogDebug("Ads: no banner loaded; nothing shown");
    return;
  }
  // A banner already on screen just takes the new position, with no second opened event.
  bannerPosition_ = position;
  if (bannerShown_) return;
  bannerShown_ = true;
  Post([this] { banner.opened.Raise(); });
}

void SimulatedAdNetwork::HideBanner() {
  if (!bannerShown_) return;
  bannerShown_ = false;
  Post([this] { banner.closed.Raise(); });
}

void SimulatedAdNetwork::Open(FullScreenAd ad, AdEvents& events) {
  if (!IsInterstitialLoaded()) {
    Debug::LogDebug("Ads: no full-screen ad loaded; nothing shown");
    return;
  }
  fullScreen_ = ad;
  secondsLeft_ = ad == FullScreenAd::RewardedVideo ? kRewardedSeconds : 0;
  Post([&events] { events.opened.Raise(); });
}

void SimulatedAdNetwork::ShowInterstitial() { Open(FullScreenAd::Interstitial, interstitial); }
void SimulatedAdNetwork::ShowRewardedVideo() { Open(FullScreenAd::RewardedVideo, rewarded); }

void SimulatedAdNetwork::Advance(float seconds) {
  // The ad stays open after its count ends, so the test for 0 keeps later calls from granting the
  // reward twice. With 0.3 left, a step of 0.5 gives -0.2, which is set to 0.
  if (fullScreen_ != FullScreenAd::RewardedVideo || secondsLeft_ <= 0) return;
  secondsLeft_ -= seconds;
  if (secondsLeft_ > 0) return;
  secondsLeft_ = 0;
  Post([this] { rewarded.rewardEarned.Raise(); });
}

void SimulatedAdNetwork::Close() {
  if (fullScreen_ == FullScreenAd::None) return;
  AdEvents& events = fullScreen_ == FullScreenAd::Interstitial
                         ? interstitial
                         : static_cast<AdEvents&>(rewarded);
  fullScreen_ = FullScreenAd::None;
  secondsLeft_ = 0;
  Post([&events] { events.closed.Raise(); });
}

}  // namespace sv
