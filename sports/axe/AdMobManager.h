#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace axe {

// The standalone axe game's ads settings; the chain's ads controller shows the ads.
class AdMobManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AdMobManager";
  static sv::Ref<AdMobManager> instance;
  std::string bannerId, interstitialId, rewardedId;
  bool isDebug = false, isOnTop = false;
  void Awake() override;
};

}  // namespace axe
