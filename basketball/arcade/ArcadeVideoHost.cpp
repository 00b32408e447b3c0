/*
 * Links the arcade bridge to the ad system in both directions. Requests arrive through the
 * bridge's event and reach Play; replies go out by object and method name through HostBridge, not
 * as direct calls. Update works apart from the requests and reports availability.
 */
#include "basketball/arcade/ArcadeVideoHost.h"

#include <string>

#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "hub/AdsController.h"
#include "platform/core/GameObject.h"
#include "platform/services/AdsSystem.h"
#include "platform/services/HostBridge.h"

namespace arcade {
namespace {

const char* Reply(int type) {
  switch (type) {
    case Arcade_GameSDKManager::kVideoRelive: return "OnMessageVideoRelive";
    case Arcade_GameSDKManager::kVideoDoubleUp: return "OnMessageVideoDoubleUp";
    case Arcade_GameSDKManager::kOffer: return "OnMessageOfferReward";
    default: return "OnMessageVideoReward";
  }
}

std::string BridgeName() {
  Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get();
  return bridge ? bridge->gameObject()->name() : std::string();
}

}  // namespace

void ArcadeVideoHost::OnEnable() {
  Arcade_GameSDKManager::requested.Subscribe(this, [this](int type, int reward) {
    Play(type, reward);
  });
}

void ArcadeVideoHost::OnDisable() { Arcade_GameSDKManager::requested.Unsubscribe(this); }

void ArcadeVideoHost::Update() {
  const int loaded = hub::AdsController::instance && sv::AdsSystem::Sdk().IsRewardedVideoLoaded();
  // told_ starts at -1, so the first state is sent whichever it is. With no bridge told_ is left
  // alone, and the send is tried again next frame.
  if (loaded == told_ || BridgeName().empty()) return;
  told_ = loaded;
  sv::HostBridge::Send(BridgeName(), "OnMessageCheckVideo", loaded ? "true" : "false");
}

void ArcadeVideoHost::Play(int type, int reward) {
  hub::AdsController* ads = hub::AdsController::instance.get();
  if (!ads) return;
  if (type == Arcade_GameSDKManager::kOffer) reward = kOfferCoins;
  // Bridge name, method and amount are copied at the request, so the callback needs nothing from
  // this component when the video ends.
  ads->ShowRewardedFor([bridge = BridgeName(), method = Reply(type), reward] {
    sv::HostBridge::Send(bridge, method, std::to_string(reward));
  });
}

}  // namespace arcade
