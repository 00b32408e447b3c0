#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace sv {

enum class BannerPosition { Bottom, Top };

// The events of one kind of ad. Handlers subscribe with an owner key; the same owner
// subscribing again replaces its handler, so each event reaches each owner once.
struct AdEvents {
  Event<std::string> error;
  Event<> opened;
  Event<> closed;
};

struct RewardedAdEvents : AdEvents {
  Event<> rewardEarned;
};

// The ads mediation SDK as the game's ads controller uses it: privacy flags, start-up with a
// result handler, a banner, interstitials and rewarded videos with their loaded queries, and
// the event handlers. Every handler runs on the main thread, in the frame loop: an SDK hands
// its events to Post() from wherever they arise, and they are delivered at the next frame.
class AdsSdk {
 public:
  virtual ~AdsSdk() = default;

  virtual void SetConsent(bool consent) = 0;
  virtual void SetChildDirected(bool childDirected) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void Initialize(std::function<void(bool started, std::string error)> onResult) = 0;

  virtual bool IsBannerLoaded() const = 0;
  virtual void ShowBanner(BannerPosition position) = 0;
  // At the SDK's own default place.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;
  virtual void ShowRewardedVideo() = 0;

  AdEvents banner;
  AdEvents interstitial;
  RewardedAdEvents rewarded;

  // Safe from any thread.
  void Post(std::function<void()> event);
  // Runs the posted events in order; called by the frame loop.
  void DeliverPosted();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
};

}  // namespace sv
