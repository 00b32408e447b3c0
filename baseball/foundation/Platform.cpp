/*
 * Passes the game's requests to the host through HostBridge: ads, notifications, server time,
 * event logging and notices. Most methods only forward one named call, with Send for those that
 * need no answer. Rewarded videos go both ways: ShowVexaAds notes that a reward is pending, and
 * the host later calls OnVexaAdsSuccess by name, which pays through the app's StorageManager. For
 * that, Awake must have registered the component as a receiver.
 */
#include "baseball/foundation/Platform.h"

#include "baseball/foundation/AppManager.h"
#include "baseball/foundation/StoreManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/services/HostBridge.h"

namespace baseball {
namespace {

using sv::HostBridge;

void Send(const std::string& method, const sv::HostActivity::Arguments& arguments = {}) {
  HostBridge::Call(method, arguments);
}

}  // namespace

// The indexes of these texts are also the notification ids that cancleAllNotification cancels, so
// adding a text widens that loop.
const std::array<std::string, 3> Platform::notification = {
    "New chips in your field, COME and COLLECT them!",
    "Daily Bonus is ready for you, come and play!",
    "You team is ready for next perfect inning!",
};

void Platform::FlurryLogEvent(Flurry category, FlurryType kind, int number) {
  sv::Debug::LogDebug(std::string(FlurryName(category)) + " " + std::string(FlurryTypeName(kind)) +
                      " " + std::to_string(number));
  Send("flurryLogEvent", {static_cast<int>(category), static_cast<int>(kind), number});
}

void Platform::ShowInterstitialAd() { Send("showAdInterstitial"); }
void Platform::ShowFeatureView() { Send("internalShowFeatureView"); }
void Platform::HideFeatureView() { Send("internalHideFeatureView"); }

void Platform::ShowMoreGames() {
  FlurryLogEvent(Flurry::View, FlurryType::More_Game, 0);
  Send("internalMoreGames");
}

void Platform::ShowFullScreenSmall() {
  FlurryLogEvent(Flurry::View, FlurryType::Ads_show, 0);
  Send("internalShowFullScreenSmall");
}

void Platform::ShowFullScreenExitSmall() {
  FlurryLogEvent(Flurry::View, FlurryType::Ads_show, 0);
  Send("internalShowFullScreenExitSmall");
}

void Platform::Rating() { Send("internalRating"); }
bool Platform::IsFullScreenSmallReady() { return HostBridge::CallBool("internalIsFulScreenSmallReady"); }
bool Platform::IsFullScreenSmallShowing() { return HostBridge::CallBool("internalIsFullScreenSmallShowing"); }
void Platform::HideFullScreenSmall() { Send("internalHideFullScreenSmall"); }
std::string Platform::GetPhoneModel() { return HostBridge::CallString("getModel"); }
int64_t Platform::GetTimeLeft() { return HostBridge::CallLong("internalGetTimeLeft"); }

int64_t Platform::GetServerTime() {
  const int64_t seconds = HostBridge::CallLong("internalGetServerTime");
  // Converts seconds to 100-nanosecond ticks, so 3 becomes 30,000,000. The -1 passes through
  // unscaled so that callers can still test for it.
  return seconds == -1 ? -1 : seconds * 10'000'000;
}

void Platform::HideFakeLoading() { Send("internalHideFakeLoading"); }
int Platform::GetBonusDayCount() { return HostBridge::CallInt("internalGetBonusDayCount"); }
void Platform::SetBonusDay() { Send("internalSetBonusDay"); }
int Platform::GetBonusAlreadyGet() { return HostBridge::CallInt("internalGetBonusAlreadyGet"); }

void Platform::setNotification(int id, bool ready, int64_t delay, const std::string& message) {
  const StoreManager* store = StoreManager::Current();
  // The player's setting blocks new notifications only when a store exists to ask; without one the
  // request goes out. Cancelling does not look at the setting, so notifications set earlier can
  // still be withdrawn after it is turned off.
  if (store && !store->settingData->notification) return;
  Send("internalSetNotification", {id, ready ? 1 : 0, delay, Title, message});
}

void Platform::cancleNotification(int id) { Send("internalCancelNotification", {id}); }

void Platform::cancleAllNotification() {
  for (int id = 0; id < static_cast<int>(notification.size()); ++id) cancleNotification(id);
}

void Platform::showNotSupport() { Send("internalShowNotSupport"); }
void Platform::showNotDaily() { Send("internalShowNotDaily"); }
void Platform::showNotNetwork() { Send("internalShowNotNetwork"); }
void Platform::showMaxLevel() { Send("internalShowMaxLevel"); }
bool Platform::IsVexaAdsReady() { return HostBridge::CallBool("isAdReadyToDisplay"); }

void Platform::ShowVexaAds() {
  // Without a host no video can play, so no reward may be left pending.
  if (!HostBridge::attached()) return;
  // Set before the call, so that a success reported while the call is still running is accepted.
  rewardPending_ = true;
  Send("playRewarded");
}

bool Platform::CanShowVexaAds() { return HostBridge::CallBool("CanShowAdsVersion"); }
void Platform::LinkFacebook() { Send("internalShowFacebook"); }
void Platform::init() {}

void Platform::OnVexaAdsSuccess(std::string message) {
  if (!rewardPending_) {
    sv::Debug::LogWarning("Platform: a rewarded video that was not asked for is not paid");
    return;
  }
  // Cleared before paying, so one request pays at most once and a repeated success message ends in
  // the warning above.
  rewardPending_ = false;
  AppManager* app = AppManager::instance.get();
  if (app && app->StorageManager) app->StorageManager->GetAdsPurchase();
}

void Platform::Awake() {
  // The first component to wake stays for the whole run. A later one removes its own object before
  // it can register and take over the receiver name.
  if (_instance && _instance.get() != this) {
    sv::Object::Destroy(gameObject());
    return;
  }
  _instance = this;
  sv::Object::DontDestroyOnLoad(gameObject());
  HostBridge::AddReceiver(*this, "Platform");
}

void Platform::OnApplicationQuit() {
  // A duplicate that is quitting must not unregister the kept instance.
  if (_instance.get() != this) return;
  _instance.reset();
  // Must be the same name that Awake registered.
  HostBridge::RemoveReceiver("Platform");
  sv::Object::Destroy(gameObject());
}

const sv::MethodTable& Platform::Methods() const {
  // The host finds the method by this text, so it must stay the same as the name the host sends,
  // even if the C++ method is renamed.
  static const sv::MethodTable table =
      sv::MethodTable::Of<Platform>().Add("OnVexaAdsSuccess", &Platform::OnVexaAdsSuccess);
  return table;
}

}  // namespace baseball
