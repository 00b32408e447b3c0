/*
 * Takes the host's text messages and turns them into game state, after checking each one that
 * grants something. ShowVideo counts what was asked for, and a reward message is paid only against
 * that count; a relive is instead checked against the current game. Sign-in and video flags are
 * simply stored for others to read. Registration with the host bridge lasts from Awake to
 * OnDestroy, and the method table maps message names to handlers.
 */
#include "basketball/suite/data/GameSDKManager.h"

#include <nlohmann/json.hpp>

#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/suite/data/GameController.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/RewardCenter.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"

namespace suite {
namespace {

// Requests the host never answers cannot pile up rewards for later.
constexpr int kMostOwed = 3;

// The host's numbers read as the arcade bridge reads them.
std::optional<int> ParseNumber(const std::string& text) {
  return arcade::Arcade_GameSDKManager::ParseNumber(text);
}

}  // namespace

sv::Ref<GameSDKManager> GameSDKManager::share;

void GameSDKManager::Awake() {
  share = this;
  // The bridge finds this object by name, and OnDestroy unregisters it by the same name, so the
  // object must not be renamed in between.
  sv::HostBridge::AddReceiver(*this);
}

void GameSDKManager::OnDestroy() { sv::HostBridge::RemoveReceiver(gameObject()->name()); }

void GameSDKManager::ShowVideo(int type, int) {
  // The first request of a kind creates its count at zero. Five requests without an answer leave 3
  // owed, not 5.
  int& owed = pending_[type];
  if (owed < kMostOwed) ++owed;
}

int GameSDKManager::Pending(int type) const {
  const auto it = pending_.find(type);
  return it == pending_.end() ? 0 : it->second;
}

void GameSDKManager::OnMessageGoogleLogin(std::string str) { isGoogleLogin = str == "true"; }
void GameSDKManager::OnMessageGoogleUserName(std::string str) { sv::Prefs::SetString("User_Name", str); }
void GameSDKManager::OnMessageFacebookLogin(std::string str) { isFacebookLogin = str == "true"; }
void GameSDKManager::OnMessageCheckVideo(std::string msg) { hasVideo = msg == "true"; }

void GameSDKManager::OnMessageVideoReward(std::string) {
  // Pending looks the count up without creating an entry, so an unexpected message leaves the map
  // as it was.
  if (Pending(kVideoReward) == 0) {
    sv::Debug::LogWarning("OnMessageVideoReward: no reward video is waiting for an answer; refused");
    return;
  }
  RewardCenter* center = RewardCenter::share.get();
  // With no reward centre on screen to pay into, the message is dropped but the request stays
  // owed, because the count is lowered only below.
  if (!center || !center->gameObject()->activeInHierarchy()) return;
  // Counted off before the callback, so a new request made inside it adds to the lowered count.
  --pending_[kVideoReward];
  center->VideoCallback();
}

void GameSDKManager::OnMessageVideoRelive(std::string str) {
  GameController* controller = GameController::share.get();
  // Text that is not a number becomes 0 and is then refused by the check for a positive amount.
  const int extra = ParseNumber(str).value_or(0);
  // The base controller offers no relive, so only a controller that overrides ReliveOffered can
  // get past this.
  if (!controller || !controller->ReliveOffered()) {
    sv::Debug::LogWarning("OnMessageVideoRelive: no game offers a relive now; ignored");
    return;
  }
  if (extra <= 0) {
    sv::Debug::LogWarning("OnMessageVideoRelive: \"" + str + "\" is not a positive amount; ignored");
    return;
  }
  controller->Relive(extra);
  const GlobalData* data = GlobalData::share.get();
  // Without GlobalData the mode counts as NONE, which is still passed on; only a challenge is left
  // out.
  const SingleType mode = data ? data->_singleType : SingleType::NONE;
  if (mode != SingleType::CHALLENGE) UmengOnEventValue("video", "Relive", SingleTypeName(mode), 1);
}

// Nothing is granted for an offer or a double-up in the suite.
void GameSDKManager::OnMessageOfferReward(std::string) {}
void GameSDKManager::OnMessageVideoDoubleUp(std::string) {}

void GameSDKManager::OnMessageFacebookGetScore(std::string str) {
  sv::Debug::Log(str);
  // The old ranking is dropped even when the text turns out not to be JSON.
  facebookRankList.clear();
  if (!nlohmann::json::accept(str)) sv::Debug::LogWarning("OnMessageFacebookGetScore: not JSON");
}

// The pictures are never downloaded (there is no network here), so only the address is kept.
void GameSDKManager::OnMessageFacebookGetUserInfo(std::string str) {
  sv::Debug::Log(str);
  // With exceptions turned off, bad JSON gives a discarded value, which is not an array and so
  // ends at the next check.
  const nlohmann::json message = nlohmann::json::parse(str, nullptr, false);
  if (!message.is_array() || message.empty() || !message[0].is_object()) return;
  const nlohmann::json& user = message[0];
  const auto id = user.find("id");
  if (id == user.end() || !id->is_string()) return;
  const nlohmann::json::json_pointer urlAt("/picture/data/url");
  // The pointer form of contains checks the whole path, so a missing level ends here instead of
  // making at() throw.
  if (!user.contains(urlAt) || !user.at(urlAt).is_string()) return;
  for (FacebookUserInfo& friendInfo : facebookRankList) {
    // The first friend with this id gets the address; an id that is not in the list changes
    // nothing.
    if (friendInfo.id != id->get<std::string>()) continue;
    friendInfo.imageSource = user.at(urlAt).get<std::string>();
    return;
  }
}

const sv::MethodTable& GameSDKManager::Methods() const {
  using M = GameSDKManager;
  static const sv::MethodTable table =
      sv::MethodTable::Of<M>()
          .Add("OnMessageGoogleLogin", &M::OnMessageGoogleLogin)
          .Add("OnMessageGoogleUserName", &M::OnMessageGoogleUserName)
          .Add("OnMessageFacebookLogin", &M::OnMessageFacebookLogin)
          .Add("OnMessageCheckVideo", &M::OnMessageCheckVideo)
          .Add("OnMessageVideoReward", &M::OnMessageVideoReward)
          .Add("OnMessageVideoRelive", &M::OnMessageVideoRelive)
          .Add("OnMessageOfferReward", &M::OnMessageOfferReward)
          .Add("OnMessageVideoDoubleUp", &M::OnMessageVideoDoubleUp)
          .Add("OnMessageFacebookGetScore", &M::OnMessageFacebookGetScore)
          .Add("OnMessageFacebookGetUserInfo", &M::OnMessageFacebookGetUserInfo);
  return table;
}

}  // namespace suite
