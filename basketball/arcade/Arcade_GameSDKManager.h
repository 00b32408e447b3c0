#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basketball/arcade/FacebookUserInfo.h"

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace arcade {

// The arcade game's bridge to the host activity. Its requests go to the host by name (nothing
// answers them unless a host is attached) and are raised as `requested` for whatever stands in
// for the host. The host answers by calling the callbacks below by name, with one text each,
// through the platform's host bridge under this object's name. The callbacks check what they
// are given: coins come only for a video (or offer) of their kind that was asked for and not yet
// answered, in a decimal amount from 0 to the dearest ball of the store, and a relive needs a
// live stage that offers one.
class Arcade_GameSDKManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_GameSDKManager";
  // The kinds of rewarded video the game asks for.
  static constexpr int kVideoCoins = 0;
  static constexpr int kVideoDoubleUp = 1;
  static constexpr int kVideoRelive = 2;
  static constexpr int kOffer = 3;  // the offer wall, asked for by ShowOffer
  static sv::Ref<Arcade_GameSDKManager> s_instance;
  // A rewarded video asked of the host: its kind and the reward it names.
  static sv::Event<int, int> requested;

  bool isFacebookLogin = false;
  bool isGoogleLogin = false;
  bool hasVideo = false;  // the host has said a rewarded video can be shown
  std::vector<FacebookUserInfo> facebookRankList;

  void Awake() override;
  void OnDestroy() override;

  void ShowVideo(int type, int reward);
  void CheckHasVideo();
  void ShowOffer();
  void ShowNativeAds(int w, float posY);
  void HideNativeAds();
  void ShowBanner(bool isShow);
  void ShowBannerToTop(bool isTop);
  void ShowPauseInterstitial();
  void ShowMore();
  void ExitGame();
  // How many answers of this kind the host still owes.
  int Pending(int type) const;
  // The largest coin reward accepted: the dearest ball of the store.
  static int MaxCoinReward();
  bool HasVideo() const { return hasVideo; }
  bool GetGoogleLoginStatus() const { return isGoogleLogin; }
  bool GetFacebookLoginStatus() const { return isFacebookLogin; }
  const std::vector<FacebookUserInfo>& GetFacebookRankList() const { return facebookRankList; }

  void OnMessageCheckVideo(std::string msg);
  void OnMessageGoogleLogin(std::string str);
  void OnMessageFacebookLogin(std::string str);
  void OnMessageVideoReward(std::string str);
  void OnMessageOfferReward(std::string str);
  void OnMessageVideoDoubleUp(std::string str);
  void OnMessageVideoRelive(std::string str);
  // The friends' scores: {"<any>": {"data": [{"user": {"id", "name"}, "score"}, ...]}}.
  void OnMessageFacebookGetScore(std::string str);
  // A friend's picture: {"<any>": {"id", "picture": {"data": {"url"}}}}.
  void OnMessageFacebookGetUserInfo(std::string str);

  // A whole decimal number (an optional sign and digits, nothing else) that fits an int.
  static std::optional<int> ParseNumber(const std::string& text);

  const sv::MethodTable& Methods() const override;

 private:
  void GrantCoins(const std::string& callback, int type, const std::string& text);
  void Ask(int type);

  std::map<int, int> pending_;  // kind of request -> answers not yet received
};

}  // namespace arcade
