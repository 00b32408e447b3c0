#pragma once
#include "platform/tween/Tween.h"

namespace sv {
class RectTransform;
}  // namespace sv

namespace arcade {

// What the stage's layers share: the click sound, the panel that slides to the centre of the
// screen, and the resume at the arcade's own pace.
class LayerKit {
 public:
  static void Click();
  // Moves `panel` to the centre of its layer in 0.5 s of real time, with an in-out back ease.
  static sv::Tween SlideIn(sv::RectTransform& panel);
  static void Park(sv::RectTransform& panel, float y);
  static void PauseGame();
  static void ResumeGame();
};

}  // namespace arcade
