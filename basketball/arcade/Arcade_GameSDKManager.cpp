#include "basketball/arcade/Arcade_GameSDKManager.h"

#include <algorithm>
#include <charconv>

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/services/HostBridge.h"

namespace arcade {

sv::Ref<Arcade_GameSDKManager> Arcade_GameSDKManager::s_instance;
sv::Event<int, int> Arcade_GameSDKManager::requested;

void Arcade_GameSDKManager::Awake() {
  s_instance = this;
  sv::HostBridge::AddReceiver(*this);
}

void Arcade_GameSDKManager::OnDestroy() { sv::HostBridge::RemoveReceiver(gameObject()->name()); }

void Arcade_GameSDKManager::ShowVideo(int type, int reward) {
  Ask(type);
  sv::HostBridge::Call("ShowVideo", {type, reward});
  requested.Raise(type, reward);
}

void Arcade_GameSDKManager::CheckHasVideo() { sv::HostBridge::Call("CheckHasVideo"); }

void Arcade_GameSDKManager::ShowOffer() {
  Ask(kOffer);
  sv::HostBridge::Call("ShowOffer");
}

// A host may answer each request once; the count is bounded so that repeated asks the host
// never answers cannot pile up rewards for later.
void Arcade_GameSDKManager::Ask(int type) {
  constexpr int kMostOwed = 3;
  int& owed = pending_[type];
  if (owed < kMostOwed) ++owed;
}

int Arcade_GameSDKManager::Pending(int type) const {
  const auto it = pending_.find(type);
  return it == pending_.end() ? 0 : it->second;
}

int Arcade_GameSDKManager::MaxCoinReward() {
  int dearest = 0;
  if (const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) {
    for (const BallConfig& ball : config->balls) dearest = std::max(dearest, ball.price);
  }
  return dearest;
}

void Arcade_GameSDKManager::OnMessageCheckVideo(std::string msg) { hasVideo = msg == "true"; }
void Arcade_GameSDKManager::OnMessageGoogleLogin(std::string str) { isGoogleLogin = str == "true"; }
void Arcade_GameSDKManager::OnMessageFacebookLogin(std::string str) {
  isFacebookLogin = str == "true";
}

void Arcade_GameSDKManager::OnMessageVideoReward(std::string str) {
  GrantCoins("OnMessageVideoReward", kVideoCoins, str);
}
void Arcade_GameSDKManager::OnMessageOfferReward(std::string str) {
  GrantCoins("OnMessageOfferReward", kOffer, str);
}
void Arcade_GameSDKManager::OnMessageVideoDoubleUp(std::string str) {
  GrantCoins("OnMessageVideoDoubleUp", kVideoDoubleUp, str);
}

void Arcade_GameSDKManager::GrantCoins(const std::string& callback, int type,
                                       const std::string& text) {
  if (Pending(type) == 0) {
    sv::Debug::LogWarning(callback + ": no such request is waiting for an answer; refused");
    return;
  }
  --pending_[type];
  const std::optional<int> coins = ParseNumber(text);
  const int most = MaxCoinReward();
  if (!coins || *coins < 0 || *coins > most) {
    sv::Debug::LogWarning(callback + ": \"" + text + "\" is not a coin amount from 0 to " +
                          std::to_string(most) + "; refused");
    return;
  }
  if (Arcade_BSKSoundController* sound = Arcade_BSKSoundController::data.get()) {
    sound->playGetCoins();
  }
  if (Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) config->AddCoin(*coins);
}

void Arcade_GameSDKManager::OnMessageVideoRelive(std::string str) {
  Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get();
  if (!stage) {
    sv::Debug::LogWarning("OnMessageVideoRelive: no arcade stage is playing; ignored");
    return;
  }
  if (!stage->reliveLayer || !stage->reliveLayer->activeInHierarchy()) {
    sv::Debug::LogWarning("OnMessageVideoRelive: the stage offers no relive now; ignored");
    return;
  }
  stage->Relive(ParseNumber(str).value_or(0));
}

std::optional<int> Arcade_GameSDKManager::ParseNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

const sv::MethodTable& Arcade_GameSDKManager::Methods() const {
  using M = Arcade_GameSDKManager;
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("OnMessageCheckVideo", &M::OnMessageCheckVideo)
                                           .Add("OnMessageGoogleLogin", &M::OnMessageGoogleLogin)
                                           .Add("OnMessageFacebookLogin", &M::OnMessageFacebookLogin)
                                           .Add("OnMessageVideoReward", &M::OnMessageVideoReward)
                                           .Add("OnMessageOfferReward", &M::OnMessageOfferReward)
                                           .Add("OnMessageVideoDoubleUp", &M::OnMessageVideoDoubleUp)
                                           .Add("OnMessageVideoRelive", &M::OnMessageVideoRelive)
                                           .Add("CheckHasVideo", &M::CheckHasVideo);
  return table;
}

}  // namespace arcade
