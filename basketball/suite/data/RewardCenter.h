#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "basketball/suite/data/SuiteTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace sv {
class Button;
class Image;
class Text;
}  // namespace sv

namespace suite {

class CDManager;

// The free rewards screen: free coins once per cool-down, and cash for a rewarded video once
// per its own cool-down (only when the host has a video). A reward rains its currency down the
// screen.
class RewardCenter : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RewardCenter";
  static constexpr int kFallingImages = 50;
  static sv::Ref<RewardCenter> share;

  sv::Ref<CDManager> _freeCoinCD;
  sv::Ref<CDManager> _videoCD;
  int _timeReward = 100;
  sv::Ref<sv::Text> _timeRewardText;
  sv::Ref<sv::Button> _timeRewardButton;
  int _videoReward = 5;
  sv::Ref<sv::Text> _videoRewardText;
  sv::Ref<sv::Button> _videoButton;
  std::optional<sv::Sprite> _hasVideoSprite, _noVideoSprite;
  std::string _coinTemplate, _cashTemplate;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void TimeRewardButtonCallback();
  void VideoRewardButtonCallback();
  // The host's answer to the reward video.
  void VideoCallback();
  void RechargeEvent(MoneyType type);
  void CloseDialog();
  sv::Routine RecharSuccess(std::string currencyTemplate);

  const sv::MethodTable& Methods() const override;

 private:
  void ShowVideoButton(bool coolingDown);
};

}  // namespace suite
