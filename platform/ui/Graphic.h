#pragma once
#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Material.h"
#include "platform/render/ScreenDraw.h"
#include "platform/ui/CanvasItem.h"
#include "platform/ui/ScreenFrame.h"

namespace sv {

class Canvas;
class RectTransform;

// Base of the visible UI elements (texts, images): a colour, and whether the pointer hits it.
class Graphic : public Component {
 public:
  static constexpr std::string_view kClassName = "Graphic";
  Color color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // Multiplies the colour when drawn, so a selectable's state tint leaves color() alone.
  Color tint() const { return tint_; }
  void SetTint(const Color& tint) { tint_ = tint; }

  // Whether the pointer stops at this element (and reaches its handlers).
  bool raycastTarget = true;
  // When set, its colour multiplies the element's colour too (and may be shared, or tweened).
  MaterialPtr material;

  RectTransform& rectTransform() const;
  // The root canvas this element belongs to; null outside any canvas.
  Canvas* canvas() const;

  void Awake() override;

  // Adds this element's drawing commands; `frame` places its rectangle on the screen.
  virtual void Submit(const CanvasItem& item, const ScreenFrame& frame) = 0;

 protected:
  // The colour as drawn under canvas groups of combined `alpha`.
  Color DrawColor(float alpha) const;
  // A rectangle command for a local rectangle of this element.
  static ScreenDraw::Command RectCommand(const CanvasItem& item, const ScreenFrame& frame,
                                         const Rect& local, const Color& color);

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
};

}  // namespace sv
