#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/common/FlurryType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace baseball {

// The baseball game's bridge to the host activity: analytics, the host's small full-screen ads
// and feature view, the rewarded video, store pages, local notifications, server time, the
// daily-bonus counters and the device model. Every outbound operation calls one host method by
// name; with no activity attached it does nothing and answers its default (false, 0, -1 or
// empty text). The component, kept for the whole run, receives the host's callback.
class Platform : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Platform";
  enum class Notification : int { FieldReward = 0, DailyReward = 1, HintLogin = 2 };
  // The notification texts by id.
  static const std::array<std::string, 3> notification;
  // The application title the notifications carry.
  static inline const std::string Title = "Slugvane";

  // LogFlurryEvent: writes "<Category> <Kind> <number>" to the log, then sends the three ints.
  static void FlurryLogEvent(Flurry category, FlurryType kind, int number);
  static void ShowInterstitialAd();
  static void ShowFeatureView();
  static void HideFeatureView();
  // Each of these three first raises its analytics event.
  static void ShowMoreGames();
  static void ShowFullScreenSmall();
  static void ShowFullScreenExitSmall();
  static void Rating();
  static bool IsFullScreenSmallReady();
  static bool IsFullScreenSmallShowing();
  static void HideFullScreenSmall();
  static std::string GetPhoneModel();
  static int64_t GetTimeLeft();
  // The host's seconds as 100-nanosecond ticks; -1 (no server time) as it is. The same time
  // every career rule reads through Clock::ServerTime.
  static int64_t GetServerTime();
  static void HideFakeLoading();
  static int GetBonusDayCount();
  static void SetBonusDay();
  static int GetBonusAlreadyGet();
  // Schedules a local notification `delay` ticks ahead, unless the player switched
  // notifications off.
  static void setNotification(int id, bool ready, int64_t delay, const std::string& message);
  static void cancleNotification(int id);
  // Cancels ids 0, 1 and 2.
  static void cancleAllNotification();
  static void showNotSupport();
  static void showNotDaily();
  static void showNotNetwork();
  static void showMaxLevel();
  static bool IsVexaAdsReady();
  // Asks the host to play a rewarded video; only a video asked for here can pay.
  static void ShowVexaAds();
  static bool CanShowVexaAds();
  static void LinkFacebook();
  // Attaches nothing: the host integration, if any, attaches the activity itself.
  static void init();

  // Called back by the host by name once a rewarded video was watched to the end: pays the
  // video (StorageManager::GetAdsPurchase) when one asked for through ShowVexaAds is pending,
  // and ignores (with a warning) a callback nobody asked for.
  void OnVexaAdsSuccess(std::string message);
  // A rewarded video was asked for and has not paid yet.
  static bool IsRewardPending() { return rewardPending_; }

  void Awake() override;
  void OnApplicationQuit() override;
  const sv::MethodTable& Methods() const override;

  static Platform* Instance() { return _instance.get(); }

 private:
  static inline sv::Ref<Platform> _instance;
  static inline bool rewardPending_ = false;
};

}  // namespace baseball
