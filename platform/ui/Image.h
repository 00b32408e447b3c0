#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace sv {

// A picture (or a plain colour without one) in a rectangle, whole or filled in part: from one
// side (horizontal, vertical) or round from an edge (radial), by the fill amount.
class Image : public Graphic {
 public:
  static constexpr std::string_view kClassName = "Image";
  enum class Type { Simple, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  const std::optional<Sprite>& sprite() const { return sprite_; }
  void SetSprite(const std::string& name) { sprite_ = Sprite::Named(name); }
  void SetSprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0
  // bottom, 1 right, 2 top, 3 left.
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount() const { return fillAmount_; }
  // Kept within [0, 1].
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's pixels.
  void SetNativeSize();

  void Submit(const CanvasItem& item, const ScreenFrame& frame) override;

 private:
  void SubmitRadial(const CanvasItem& item, const ScreenFrame& frame, const Rect& local,
                    const Color& color, const Rect& uv) const;

  std::optional<Sprite> sprite_;
  float fillAmount_ = 1.0f;
};

}  // namespace sv
