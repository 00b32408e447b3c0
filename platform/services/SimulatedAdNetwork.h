#pragma once
#include "platform/services/AdsSdk.h"

namespace sv {

// Whether the simulated network has ads to give (the command line's --ads fill|empty).
enum class AdFill { Fill, Empty };
enum class FullScreenAd { None, Interstitial, RewardedVideo };

// A local stand-in for the ad network, with the behaviour the game has to cope with: nothing
// is loaded before it starts or when it has no fill; a banner strip; a full-screen
// interstitial that stays until the player closes it; a rewarded video that counts down five
// seconds of real (unscaled) time and grants its reward only when the count runs out, so one
// closed early grants nothing. Requests for an ad that is not loaded do nothing.
class SimulatedAdNetwork : public AdsSdk {
 public:
  static constexpr float kRewardedSeconds = 5;

  explicit SimulatedAdNetwork(AdFill fill = AdFill::Fill) : fill_(fill) {}

  AdFill fill() const { return fill_; }
  void SetFill(AdFill fill) { fill_ = fill; }

  void SetConsent(bool consent) override { consent_ = consent; }
  void SetChildDirected(bool childDirected) override { childDirected_ = childDirected; }
  void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
  void Initialize(std::function<void(bool started, std::string error)> onResult) override;

  bool IsBannerLoaded() const override;
  void ShowBanner(BannerPosition position) override;
  void ShowBanner() override { ShowBanner(BannerPosition::Bottom); }
  void HideBanner() override;
  bool IsInterstitialLoaded() const override;
  void ShowInterstitial() override;
  bool IsRewardedVideoLoaded() const override;
  void ShowRewardedVideo() override;

  // The player closes the full-screen ad. A rewarded video closed before its count ran out
  // grants nothing.
  void Close();
  // Moves the rewarded video's count on by real seconds.
  void Advance(float seconds);

  bool consent() const { return consent_; }
  bool childDirected() const { return childDirected_; }
  bool doNotSell() const { return doNotSell_; }
  bool initialized() const { return initialized_; }
  bool bannerShown() const { return bannerShown_; }
  BannerPosition bannerPosition() const { return bannerPosition_; }
  FullScreenAd fullScreen() const { return fullScreen_; }
  // Seconds the rewarded video still runs; 0 once its reward is granted.
  float secondsLeft() const { return secondsLeft_; }

 private:
  bool HasFill() const { return initialized_ && fill_ == AdFill::Fill; }
  void Open(FullScreenAd ad, AdEvents& events);

  AdFill fill_;
  bool consent_ = false;
  bool childDirected_ = false;
  bool doNotSell_ = false;
  bool initialized_ = false;
  bool bannerShown_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  FullScreenAd fullScreen_ = FullScreenAd::None;
  float secondsLeft_ = 0;
};

}  // namespace sv
