#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// A second wrapper of the ads SDK whose calls scenes may bind to buttons.
class AdsManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AdsManager";
  static constexpr const char* kTotalLives = "TotalLives";
  static constexpr int kLivesForVideo = 10;
  static sv::Ref<AdsManager> instance;

  void Awake() override;

  void showBannerAdZestrun();
  void hideBannerAdZestrun();
  void destroyBannerAdZestrun() {}
  void showInterstitialAdZestrun();
  void showRewardedVideoAdZestrun(std::string str);
  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
