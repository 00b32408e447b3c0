#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace sv {
class Button;
class RectTransform;
class Text;
}  // namespace sv

namespace arcade {

// The stage's own result card: the stage's figures, the best score with its new-record badge,
// and a double-up of the coins through a rewarded video. The chained level shows the chain's
// panels instead; nothing in it shows this card.
class Arcade_BSKOverLayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKOverLayer";
  static constexpr float kParkedY = 834;
  static constexpr const char* kNoVideo = "Videos not available!";

  sv::Ref<sv::Text> scoreText;
  sv::Ref<sv::Text> bestText;
  sv::Ref<sv::Text> stageText;
  sv::Ref<sv::Text> totalText;
  sv::Ref<sv::Text> fieldGoalText;
  sv::Ref<sv::Text> cleanShotsText;
  sv::Ref<sv::Text> percentText;
  sv::Ref<sv::Text> rewarText;
  sv::Ref<sv::GameObject> recoredImage;
  sv::Ref<sv::Button> doubleBtn;
  sv::Template messageDialog;
  sv::Ref<sv::RectTransform> bg;

  void OnEnable() override;
  void OnDisable() override;
  void DoubleUpBtnCallback();
  void ShowMessage();

  const sv::MethodTable& Methods() const override;
};

}  // namespace arcade
