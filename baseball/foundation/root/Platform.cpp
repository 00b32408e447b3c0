/*
 * Passes the game's requests to the host activity by method name and takes one answer back by
 * name. Most functions are a single host call, while the notification and rewarded-video paths add
 * rules of their own. Awake registers the surviving component as the receiver "Platform", and
 * Methods gives the table in which OnVexaAdsSuccess is found. A rewarded video runs from
 * ShowVexaAds, which sets rewardPending_, to that callback, which clears it and has StorageManager
 * pay.
 */
#include "baseball/foundation/root/Platform.h"

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/StoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/services/HostBridge.h"

namespace baseball {
using sv::HostBridge;

// The position in this array is the notification id, so the order must follow the Notification
// enum; cancleAllNotification also takes its id range from the array's size.
const std::array<std::string, 3> Platform::notification = {
    "New chips in your field, COME and COLLECT them!",
    "Daily Bonus is ready for you, come and play!",
    "You team is ready for next perfect inning!",
};

void Platform::FlurryLogEvent(Flurry category, FlurryType kind, int number) {
  LogFlurryEvent(category, kind, number);
}

void Platform::ShowInterstitialAd() { HostBridge::Call("showAdInterstitial"); }
void Platform::ShowFeatureView() { HostBridge::Call("internalShowFeatureView"); }
void Platform::HideFeatureView() { HostBridge::Call("internalHideFeatureView"); }

void Platform::ShowMoreGames() {
  FlurryLogEvent(Flurry::View, FlurryType::More_Game, 0);
  HostBridge::Call("internalMoreGames");
}

void Platform::ShowFullScreenSmall() {
  FlurryLogEvent(Flurry::View, FlurryType::Ads_show, 0);
  HostBridge::Call("internalShowFullScreenSmall");
}

void Platform::ShowFullScreenExitSmall() {
  FlurryLogEvent(Flurry::View, FlurryType::Ads_show, 0);
  HostBridge::Call("internalShowFullScreenExitSmall");
}

void Platform::Rating() { HostBridge::Call("internalRating"); }

bool Platform::IsFullScreenSmallReady() {
  return HostBridge::CallBool("internalIsFulScreenSmallReady");
}

bool Platform::IsFullScreenSmallShowing() {
  return HostBridge::CallBool("internalIsFullScreenSmallShowing");
}

void Platform::HideFullScreenSmall() { HostBridge::Call("internalHideFullScreenSmall"); }
std::string Platform::GetPhoneModel() { return HostBridge::CallString("getModel"); }
int64_t Platform::GetTimeLeft() { return HostBridge::CallLong("internalGetTimeLeft"); }

int64_t Platform::GetServerTime() { return Clock::ServerTime(); }

void Platform::HideFakeLoading() { HostBridge::Call("internalHideFakeLoading"); }
int Platform::GetBonusDayCount() { return HostBridge::CallInt("internalGetBonusDayCount"); }
void Platform::SetBonusDay() { HostBridge::Call("internalSetBonusDay"); }
int Platform::GetBonusAlreadyGet() { return HostBridge::CallInt("internalGetBonusAlreadyGet"); }

void Platform::setNotification(int id, bool ready, int64_t delay, const std::string& message) {
  const StoreManager* store = StoreManager::Current();
  // Only a loaded store can say that notifications are off; with no current store the request goes
  // on to the host.
  if (store && !store->settingData->notification) return;
  HostBridge::Call("internalSetNotification", {id, ready ? 1 : 0, delay, Title, message});
}

void Platform::cancleNotification(int id) { HostBridge::Call("internalCancelNotification", {id}); }

void Platform::cancleAllNotification() {
  for (int id = 0; id < static_cast<int>(notification.size()); ++id) cancleNotification(id);
}

void Platform::showNotSupport() { HostBridge::Call("internalShowNotSupport"); }
void Platform::showNotDaily() { HostBridge::Call("internalShowNotDaily"); }
void Platform::showNotNetwork() { HostBridge::Call("internalShowNotNetwork"); }
void Platform::showMaxLevel() { HostBridge::Call("internalShowMaxLevel"); }
bool Platform::IsVexaAdsReady() { return HostBridge::CallBool("isAdReadyToDisplay"); }

void Platform::ShowVexaAds() {
  // With no activity attached no video can play, so the flag stays as it was instead of waiting
  // for a callback that will not come.
  if (!HostBridge::attached()) return;
  // Set before the host is called, so that a callback arriving during the call already finds the
  // request pending.
  rewardPending_ = true;
  HostBridge::Call("playRewarded");
}

bool Platform::CanShowVexaAds() { return HostBridge::CallBool("CanShowAdsVersion"); }
void Platform::LinkFacebook() { HostBridge::Call("internalShowFacebook"); }
void Platform::init() {}

void Platform::OnVexaAdsSuccess(std::string message) {
  if (!rewardPending_) {
    sv::Debug::LogWarning("Platform: a rewarded video that was not asked for is not paid");
    return;
  }
  // Cleared before paying, so one request pays at most once: a second callback for the same video
  // ends in the warning above.
  rewardPending_ = false;
  AppManager* app = AppManager::instance.get();
  if (app && app->StorageManager) app->StorageManager->GetAdsPurchase(app->isChips);
}

void Platform::Awake() {
  // A second Platform destroys its own object and returns before registering, which leaves the
  // first one as the instance and the receiver.
  if (_instance && _instance.get() != this) {
    sv::Object::Destroy(gameObject());
    return;
  }
  _instance = this;
  sv::Object::DontDestroyOnLoad(gameObject());
  HostBridge::AddReceiver(*this, "Platform");
}

void Platform::OnApplicationQuit() {
  // A duplicate that is still alive at quit must not clear the instance or remove the receiver
  // that belong to the surviving component.
  if (_instance.get() != this) return;
  _instance.reset();
  HostBridge::RemoveReceiver("Platform");
  sv::Object::Destroy(gameObject());
}

const sv::MethodTable& Platform::Methods() const {
  // Built on the first call and shared afterwards; the text is the name the host calls, so
  // renaming the method must leave the text alone.
  static const sv::MethodTable table =
      sv::MethodTable::Of<Platform>().Add("OnVexaAdsSuccess", &Platform::OnVexaAdsSuccess);
  return table;
}

}  // namespace baseball
