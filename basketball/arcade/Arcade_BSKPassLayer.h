#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class RectTransform;
class Text;
}  // namespace sv

namespace arcade {

// The stage-cleared card: the score, the coins the stage pays (its baskets and its pass
// reward, paid as the card shows) and the next stage's target. Nothing in the chained level
// shows it.
class Arcade_BSKPassLayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKPassLayer";
  static constexpr float kParkedY = 800;

  sv::Ref<sv::Text> scoreText;
  sv::Ref<sv::Text> rewardText;
  sv::Ref<sv::Text> targetText;
  sv::Ref<sv::RectTransform> bg;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace arcade
