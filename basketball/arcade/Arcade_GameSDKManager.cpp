/*
 * Passes the game's requests to the host by name and takes in its answers as text. Requests for a
 * video or an offer are counted by kind in pending_, and a coin answer uses up one of that count
 * before its amount is checked and credited to the game config. The score answer rebuilds the
 * friends list, and user answers then add pictures to it, so scores must arrive first. Answers
 * that fail their checks are logged and give nothing.
 */
#include "basketball/arcade/Arcade_GameSDKManager.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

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
  // From here on the host can reach the callbacks under this object's name. OnDestroy removes the
  // receiver by that name, so the object must keep it while it lives.
  sv::HostBridge::AddReceiver(*this);
}

void Arcade_GameSDKManager::OnDestroy() { sv::HostBridge::RemoveReceiver(gameObject()->name()); }

void Arcade_GameSDKManager::ShowVideo(int type, int reward) {
  // Counted before the host is called, so an answer that comes back during Call or Raise already
  // finds its request waiting.
  Ask(type);
  sv::HostBridge::Call("ShowVideo", {type, reward});
  requested.Raise(type, reward);
}

void Arcade_GameSDKManager::CheckHasVideo() { sv::HostBridge::Call("CheckHasVideo"); }

// The offer's pay is the host's to name, so none is asked for.
void Arcade_GameSDKManager::ShowOffer() {
  Ask(kOffer);
  sv::HostBridge::Call("ShowOffer");
  requested.Raise(kOffer, 0);
}

void Arcade_GameSDKManager::ShowNativeAds(int w, float posY) {
  // The position is cut to a whole number: 120.9 is sent as 120.
  sv::HostBridge::Call("ShowNativeAds", {w, static_cast<int>(posY)});
}
void Arcade_GameSDKManager::HideNativeAds() { sv::HostBridge::Call("HideNativeAds"); }
void Arcade_GameSDKManager::ShowBanner(bool isShow) { sv::HostBridge::Call("ShowBanner", {isShow}); }
void Arcade_GameSDKManager::ShowBannerToTop(bool isTop) {
  sv::HostBridge::Call("ShowBannerToTop", {isTop});
}
void Arcade_GameSDKManager::ShowPauseInterstitial() { sv::HostBridge::Call("ShowPauseInterstitial"); }
void Arcade_GameSDKManager::ShowMore() { sv::HostBridge::Call("ShowMore"); }
void Arcade_GameSDKManager::ExitGame() { sv::HostBridge::Call("ExitGame"); }

// A host may answer each request once; the count is bounded so that repeated asks the host
// never answers cannot pile up rewards for later.
void Arcade_GameSDKManager::Ask(int type) {
  constexpr int kMostOwed = 3;
  // A kind not asked for before is inserted here with a count of 0. After three unanswered asks a
  // fourth leaves the count at 3.
  int& owed = pending_[type];
  if (owed < kMostOwed) ++owed;
}

int Arcade_GameSDKManager::Pending(int type) const {
  // Looks the kind up without inserting it; a kind never asked for owes 0.
  const auto it = pending_.find(type);
  return it == pending_.end() ? 0 : it->second;
}

int Arcade_GameSDKManager::MaxCoinReward() {
  // Stays 0 when there is no config or no ball, and then 0 is the only amount GrantCoins accepts.
  int dearest = 0;
  if (const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) {
    for (const BallConfig& ball : config->balls) dearest = std::max(dearest, ball.price);
  }
  return dearest;
}

// Only the exact text "true" sets the flag; any other text, "True" included, clears it. The two
// login callbacks below work the same way.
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
  // Taken off before the text is read, so a refused amount uses up its request too, and a
  // corrected second answer needs a new request. Pending was above 0, so the count cannot go
  // negative.
  --pending_[type];
  const std::optional<int> coins = ParseNumber(text);
  const int most = MaxCoinReward();
  // With a dearest ball of 500, "0" and "500" pass, while "501", "-1" and "12a" are refused.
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
  // The layer must be active together with its parents; merely existing is not enough. Once it is
  // closed, a late or repeated answer is ignored.
  if (!stage->reliveLayer || !stage->reliveLayer->activeInHierarchy()) {
    sv::Debug::LogWarning("OnMessageVideoRelive: the stage offers no relive now; ignored");
    return;
  }
  // Text that is not a number still relives, with 0 passed on.
  stage->Relive(ParseNumber(str).value_or(0));
}

namespace {

using Json = nlohmann::ordered_json;

// The root's first value, when the text is a JSON object that has one.
const Json* FirstValue(const Json& root) {
  // ordered_json keeps the keys as written, so this is the first in the text; the default json
  // type would sort them. The pointer leads into root and is valid only while root lives.
  return root.is_object() && !root.empty() ? &root.begin().value() : nullptr;
}

// A missing key and a value that is not a string both give an empty string.
std::string Text(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void Arcade_GameSDKManager::OnMessageFacebookGetScore(std::string str) {
  sv::Debug::Log(str);
  // Cleared before parsing, so a bad answer leaves an empty list instead of the old scores.
  // Pictures already fetched go as well and must be sent again.
  facebookRankList.clear();
  // With exceptions switched off, malformed text gives a discarded value. That is no object, so
  // FirstValue returns null and the warning below is reached.
  const Json root = Json::parse(str, nullptr, false);
  const Json* first = FirstValue(root);
  // The contains test is needed because operator[] on a const object must not be given a missing
  // key.
  const Json* list = first && first->is_object() && first->contains("data") ? &(*first)["data"]
                                                                           : nullptr;
  if (!list || !list->is_array()) {
    sv::Debug::LogWarning("OnMessageFacebookGetScore: no score list in the host's text");
    return;
  }
  for (const Json& entry : *list) {
    if (!entry.is_object()) continue;
    FacebookUserInfo info;
    // An entry without a user or a whole-number score is still listed, with those fields left at
    // their defaults.
    const auto user = entry.find("user");
    if (user != entry.end() && user->is_object()) {
      info.id = Text(*user, "id");
      info.name = Text(*user, "name");
    }
    const auto score = entry.find("score");
    if (score != entry.end() && score->is_number_integer()) info.score = score->get<int>();
    facebookRankList.push_back(std::move(info));
  }
}

void Arcade_GameSDKManager::OnMessageFacebookGetUserInfo(std::string str) {
  sv::Debug::Log(str);
  const Json root = Json::parse(str, nullptr, false);
  const Json* first = FirstValue(root);
  if (!first || !first->is_object()) {
    sv::Debug::LogWarning("OnMessageFacebookGetUserInfo: no user in the host's text");
    return;
  }
  const std::string id = Text(*first, "id");
  // Tests the whole path in one step: contains is false if any level is missing, so at is reached
  // only for a value that exists.
  const Json::json_pointer urlAt("/picture/data/url");
  const std::string url =
      first->contains(urlAt) && first->at(urlAt).is_string() ? first->at(urlAt).get<std::string>()
                                                             : std::string();
  // Only the first entry with this id gets the picture; an id that is not in the list changes
  // nothing.
  for (FacebookUserInfo& info : facebookRankList) {
    if (info.id != id) continue;
    info.imageSource = url;
    return;
  }
}

std::optional<int> Arcade_GameSDKManager::ParseNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes a leading minus but no plus, so the plus is skipped by hand: "+25" gives 25.
  if (first != last && *first == '+') ++first;
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  // The whole text must be used up: "25 " stops before the space and is refused. Empty text and a
  // lone "+" hold no digits, and 99999999999 is out of range for an int.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}

const sv::MethodTable& Arcade_GameSDKManager::Methods() const {
  using M = Arcade_GameSDKManager;
  // The host calls by these strings, so they must match the names it uses; a callback left out
  // cannot be reached by name.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("OnMessageCheckVideo", &M::OnMessageCheckVideo)
                                           .Add("OnMessageGoogleLogin", &M::OnMessageGoogleLogin)
                                           .Add("OnMessageFacebookLogin", &M::OnMessageFacebookLogin)
                                           .Add("OnMessageVideoReward", &M::OnMessageVideoReward)
                                           .Add("OnMessageOfferReward", &M::OnMessageOfferReward)
                                           .Add("OnMessageVideoDoubleUp", &M::OnMessageVideoDoubleUp)
                                           .Add("OnMessageVideoRelive", &M::OnMessageVideoRelive)
                                           .Add("OnMessageFacebookGetScore", &M::OnMessageFacebookGetScore)
                                           .Add("OnMessageFacebookGetUserInfo",
                                                &M::OnMessageFacebookGetUserInfo)
                                           .Add("CheckHasVideo", &M::CheckHasVideo);
  return table;
}

}  // namespace arcade
