/*
 * Adjust looks up the object's toolkit components, works out the factor from the current screen
 * size, lets Stretch apply it to the one thing `ad` selects, and then scales the local x. Stretch
 * reads the references and the `sx` that Adjust has just set, so it must run after them.
 */
#include "baseball/foundation/ui/AdjustPositionX.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/ui2d/TweenPosition.h"
#include "platform/ui2d/UIGrid.h"
#include "platform/ui2d/UIPanel.h"
#include "platform/ui2d/UISprite.h"

namespace baseball {

using namespace sv;

float AdjustPositionX::Factor(int screenWidth, int screenHeight) {
  // For example, 600 x 800 gives 600 * 800 / 480 / 800 = 1.25. The width becomes a float first, so
  // no step is an integer division.
  return float(screenWidth) * 800.0f / 480.0f / float(screenHeight);
}

void AdjustPositionX::Adjust() {
  uiSprite = GetComponent<UISprite>();
  uiPanel = GetComponent<UIPanel>();
  uiGrid = GetComponent<UIGrid>();
  sx = Factor(Screen::width(), Screen::height());
  Stretch();
  Vector3 at = transform()->localPosition();
  at.x *= sx;
  transform()->SetLocalPosition(at);
}

void AdjustPositionX::Stretch() {
  switch (ad) {
    case AdjustType::none:
      return;
    case AdjustType::adjustScale:
      // Set, not multiplied: a second run at the same screen size leaves the same scale, unlike
      // the cases below, which build on the current value.
      transform()->SetLocalScale({sx, 1, 1});
      return;
    case AdjustType::adjustSprite:
      if (uiSprite) uiSprite->SetWidth(int(sx * float(uiSprite->width())));
      return;
    case AdjustType::adjustPanel:
      if (uiPanel) uiPanel->SetRect(0, 0, sx * uiPanel->width(), uiPanel->height());
      return;
    case AdjustType::adjustGird:
      if (uiGrid) uiGrid->cellHeight *= sx;
      return;
    case AdjustType::adjustTweenPosition:
      if (auto* tween = GetComponent<TweenPosition>()) {
        tween->from.x *= sx;
        tween->to.x *= sx;
      }
      return;
  }
}

}  // namespace baseball
