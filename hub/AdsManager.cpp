/*
 * Keeps one object across scene loads and passes requests, also reachable by name through the
 * method table, on to the ads SDK. Only the rewarded request checks here that an ad is loaded, and
 * it may also write the life count to the preferences.
 */
#include "hub/AdsManager.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdsSystem.h"

namespace hub {

sv::Ref<AdsManager> AdsManager::instance;

void AdsManager::Awake() {
  if (!instance) instance = this;
  else if (instance != this) Destroy(gameObject());
  DontDestroyOnLoad(gameObject());
}

void AdsManager::showBannerAdZestrun() { sv::AdsSystem::Sdk().ShowBanner(); }

void AdsManager::hideBannerAdZestrun() { sv::AdsSystem::Sdk().HideBanner(); }

void AdsManager::showInterstitialAdZestrun() { sv::AdsSystem::Sdk().ShowInterstitial(); }

// The lives are granted as the video starts, not when it is watched.
void AdsManager::showRewardedVideoAdZestrun(std::string str) {
  sv::AdsSdk& sdk = sv::AdsSystem::Sdk();
  // With no video loaded nothing is shown and the stored lives stay as they are.
  if (!sdk.IsRewardedVideoLoaded()) return;
  sdk.ShowRewardedVideo();
  // This is a case-sensitive substring match: "extralife" grants lives, while "Life" or "coins"
  // only plays the video. SetInt replaces the stored total and does not add to it.
  if (str.find("life") != std::string::npos) sv::Prefs::SetInt(kTotalLives, kLivesForVideo);
}

const sv::MethodTable& AdsManager::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<AdsManager>()
          .Add("showBannerAdZestrun", &AdsManager::showBannerAdZestrun)
          .Add("hideBannerAdZestrun", &AdsManager::hideBannerAdZestrun)
          .Add("destroyBannerAdZestrun", &AdsManager::destroyBannerAdZestrun)
          .Add("showInterstitialAdZestrun", &AdsManager::showInterstitialAdZestrun)
          .Add("showRewardedVideoAdZestrun", &AdsManager::showRewardedVideoAdZestrun);
  return table;
}

}  // namespace hub
