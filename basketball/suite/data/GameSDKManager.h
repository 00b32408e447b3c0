#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace suite {

// A friend on the leaderboard.
struct FacebookUserInfo {
  std::string id;
  std::string name;
  int score = 0;
  std::string imageSource;
};

// The suite's bridge to the host activity. What the suite asks of the host (ads, videos,
// analytics, sign-in, leaderboards) delivers nothing here: the calls keep their places so a
// host connection has its call sites. The host's answers come by name, with one text each,
// through the platform's host bridge under this object's name, and are checked: a video reward
// pays only for a reward video that was asked for and not yet answered, and a relive revives
// only a game that offers one, by a positive amount.
class GameSDKManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameSDKManager";
  // The kinds of rewarded video.
  static constexpr int kVideoReward = 1;
  static constexpr int kVideoRelive = 2;
  static sv::Ref<GameSDKManager> share;

  std::vector<FacebookUserInfo> facebookRankList;
  bool isFacebookLogin = false;
  bool isGoogleLogin = false;
  bool hasVideo = false;

  void Awake() override;
  void OnDestroy() override;

  void ShowBanner(bool) {}
  void ShowBannerToTop(bool) {}
  void ShowPauseInterstitial(int) {}
  void ShowNativeAds(int, float) {}
  void HideNativeAds() {}
  void ShowOffer() {}
  void ShowMore() {}
  void ShowVideo(int type, int reward);
  void CheckHasVideo() {}
  void ExitGame() {}
  void GoogleLike() {}
  void GoogleShare() {}
  void GoogleLB() {}
  void GoogleLogin() {}
  void FacebookLogin() {}
  void FacebookInvite() {}
  void googleUploadLB(int, int) {}
  void FacebookShare() {}
  void FacebookLike() {}
  void FacebookGetFriendsScore() {}
  void FacebookUpload(int) {}
  void FacebookGetUserInfo(const std::string&) {}
  void UmengStartLv(const std::string&) {}
  void UmengFinishLv(const std::string&) {}
  void UmengFailLv(const std::string&, const std::string&) {}
  void UmengOnEventValue(const std::string&, const std::string&, const std::string&, int) {}
  void UmengSetPlayerLevel(int) {}
  void UmengUse(const std::string&, int) {}
  void UmengBuy(const std::string&, int, int) {}

  const std::vector<FacebookUserInfo>& GetFacebookRankList() const { return facebookRankList; }
  bool GetGoogleLoginStatus() const { return isGoogleLogin; }
  bool GetFacebookLoginStatus() const { return isFacebookLogin; }
  bool HasVideo() const { return hasVideo; }
  // Reward videos asked for and not yet answered.
  int Pending(int type) const;

  void OnMessageGoogleLogin(std::string str);
  void OnMessageGoogleUserName(std::string str);
  void OnMessageFacebookLogin(std::string str);
  void OnMessageCheckVideo(std::string msg);
  void OnMessageVideoReward(std::string str);
  void OnMessageVideoRelive(std::string str);
  void OnMessageOfferReward(std::string str);
  void OnMessageVideoDoubleUp(std::string str);
  void OnMessageFacebookGetScore(std::string str);
  void OnMessageFacebookGetUserInfo(std::string str);

  const sv::MethodTable& Methods() const override;

 private:
  std::map<int, int> pending_;
};

}  // namespace suite
