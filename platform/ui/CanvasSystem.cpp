/*
 * Orders the enabled canvases and submits their elements for drawing. Canvases join and leave
 * through Add and Remove; Roots filters and sorts the list anew on each call. Draw and the event
 * system both use that order, so what is drawn on top is also hit first.
 */
#include "platform/ui/CanvasSystem.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/SaveNotice.h"

namespace sv {

const SystemCatalogue::Registration<CanvasSystem> kRegistrationCanvasSystem;
// Registered here, since nothing names the notice: every program with a canvas UI has it.
const SystemCatalogue::Registration<SaveNotice> kRegistrationSaveNotice;
namespace {

// World-space canvases draw under every overlay canvas, whatever their sorting orders.
constexpr int kWorldSpaceKeys = 1 << 20;

int DrawKey(const Canvas& canvas) {
  // Sorting order 5 in world space becomes 5 - 1048576 = -1048571, below an overlay canvas at 0.
  return canvas.renderMode == RenderMode::WorldSpace ? canvas.sortingOrder - kWorldSpaceKeys
                                                     : canvas.sortingOrder;
}

}  // namespace

CanvasSystem* CanvasSystem::Current() {
  Application* app = Application::Current();
  return app ? &app->System<CanvasSystem>() : nullptr;
}

void CanvasSystem::Add(Canvas& canvas) {
  // Keeps one entry per canvas and moves a re-enabled one to the end, which settles ties in Roots.
  Remove(canvas);
  canvases_.emplace_back(canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<Canvas*> CanvasSystem::Roots() {
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& c : canvases_) {
    if (c && c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c.get());
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return DrawKey(*a) < DrawKey(*b); });
  return roots;
}

void CanvasSystem::Draw() {
  if (!ScreenDraw::recording()) return;
  for (Canvas* canvas : Roots()) {
    // Must precede Items and FrameOf, which read the positions it sets.
    canvas->Refresh();
    ScreenDraw::SetSortKey(DrawKey(*canvas));
    for (const CanvasItem& item : canvas->Items()) {
      if (auto frame = canvas->FrameOf(item.graphic->rectTransform())) {
        item.graphic->Submit(item, *frame);
      }
    }
  }
}

}  // namespace sv
