#pragma once
#include "baseball/foundation/ui/AdjustType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class UIGrid;
class UIPanel;
class UISprite;
}  // namespace sv

namespace baseball {

// Stretches a widget, panel, grid or position tween across to the screen's aspect, against
// the 480 x 800 portrait design size, and moves the object's x by the same factor. It runs
// when the object wakes and again each time a screen places a pop-up carrying it; each run
// multiplies what the previous run left.
class AdjustPositionX : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AdjustPositionX";
  sv::Ref<sv::UISprite> uiSprite;
  sv::Ref<sv::UIPanel> uiPanel;
  sv::Ref<sv::UIGrid> uiGrid;
  AdjustType ad = AdjustType::adjustScale;
  // The factor of the last run.
  float sx = 0;

  // The factor for a screen: 1 for the 480 x 800 design size.
  static float Factor(int screenWidth, int screenHeight);
  void Adjust();

  void Awake() override { Adjust(); }

 private:
  void Stretch();
};

}  // namespace baseball
