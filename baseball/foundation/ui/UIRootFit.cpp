/*
 * On waking and on each update, derives the manual height from the window size and rescales the
 * root only when that height changes.
 */
#include "baseball/foundation/ui/UIRootFit.h"

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/ui2d/UIRoot.h"

namespace baseball {

int UIRootFit::HeightFor(int designWidth, int designHeight, int screenWidth, int screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return designHeight;
  const int64_t spread = static_cast<int64_t>(designWidth) * screenHeight;
  // Rounds up so that the full width still fits: 680 units in a 600 by 800 window need 544000 /
  // 600 = 906.67, so 907.
  return std::max(designHeight, static_cast<int>((spread + screenWidth - 1) / screenWidth));
}

void UIRootFit::Fit() {
  auto* root = GetComponent<sv::UIRoot>();
  if (!root) return;
  const int height = HeightFor(designWidth, designHeight, sv::Screen::width(), sv::Screen::height());
  if (root->manualHeight == height) return;
  root->manualHeight = height;
  root->UpdateScale();
}

}  // namespace baseball
