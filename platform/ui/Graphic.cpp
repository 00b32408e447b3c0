/*
 * Supplies what drawable elements share: their rectangle, root canvas, final colour and a prepared
 * rectangle command.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace sv {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(*gameObject()); }

Canvas* Graphic::canvas() const {
  auto* nearest = gameObject()->GetComponentInParent<Canvas>(true);
  return nearest ? &nearest->rootCanvas() : nullptr;
}

// Called for its side effect: RectTransform::Of adds the component when the object has none.
void Graphic::Awake() { rectTransform(); }

Color Graphic::DrawColor(float alpha) const {
  Color c = color_ * tint_;
  if (material) c = c * material->color;
  c.a *= alpha;
  return c;
}

ScreenDraw::Command Graphic::RectCommand(const CanvasItem& item, const ScreenFrame& frame,
                                         const Rect& local, const Color& color) {
  ScreenDraw::Command command;
  command.kind = ScreenDraw::Kind::Rectangle;
  // The rectangle is given without rotation; the angle and pivot travel beside it.
  command.rect = frame.Unrotated(local);
  command.color = color;
  command.angle = frame.angle();
  command.pivot = frame.origin;
  command.clip = item.clip;
  return command;
}

}  // namespace sv
