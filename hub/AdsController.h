#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
struct AdEvents;
}

namespace hub {

// The chain's one ads object for the whole run: sets the privacy flags, starts the ads SDK,
// listens to its events, and shows a banner, an interstitial or a rewarded video on request,
// each only when the SDK has one loaded. A watched rewarded video skips the level through the
// chain's canvas.
class AdsController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AdsController";
  static sv::Ref<AdsController> instance;

  void Start() override;
  void OnDestroy() override;

  void ShowBannerAd();
  void ShowInterstitial();
  void ShowRewarded();
  // A rewarded video that pays `reward` instead of skipping the level (a game's own reward,
  // such as a relive); a video closed before its end pays nothing. False when none is loaded.
  bool ShowRewardedFor(std::function<void()> reward);
  void RemoveBannerAd();
  const sv::MethodTable& Methods() const override;

 private:
  void Listen();
  void Watch(sv::AdEvents& events, const std::string& kind);
  void Rewarded();

  bool listening_ = false;
  // The reward of the video on screen when a game asked for it, else empty.
  std::function<void()> claim_;
};

}  // namespace hub
