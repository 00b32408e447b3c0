#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/render/ScreenDraw.h"

namespace sv {

class Canvas;

// Keeps the enabled canvases and, in the drawing phase, submits their elements to the screen
// drawing list (before the drawing system draws it).
class CanvasSystem : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Canvas;
  // The running application's canvas system; null without an application.
  static CanvasSystem* Current();

  void Draw() override;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // The root canvases, bottom-most first: world-space canvases under overlay ones, each kind
  // by rising sorting order, then in the order they were enabled.
  std::vector<Canvas*> Roots();

 private:
  std::vector<Ref<Canvas>> canvases_;
};

}  // namespace sv
