#pragma once
#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace sv {

// A texture shown as it is (a camera's render texture, a downloaded picture), by a part of it.
class RawImage : public Graphic {
 public:
  static constexpr std::string_view kClassName = "RawImage";
  TexturePtr texture;
  Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};

  // Sizes the rectangle to the shown part's pixels.
  void SetNativeSize();

  void Submit(const CanvasItem& item, const ScreenFrame& frame) override;
};

}  // namespace sv
