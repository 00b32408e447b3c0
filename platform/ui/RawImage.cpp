/*
 * Draws a texture, or the part of it given by uvRect, as one rectangle.
 */
#include "platform/ui/RawImage.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"

namespace sv {

void RawImage::SetNativeSize() {
  // A temporary sprite works out the pixel size; without a texture the size stays.
  if (texture) rectTransform().SetSizeDelta(Sprite{{}, texture, uvRect}.size());
}

void RawImage::Submit(const CanvasItem& item, const ScreenFrame& frame) {
  ScreenDraw::Command command = RectCommand(item, frame, rectTransform().rect(), DrawColor(item.alpha));
  command.texture = texture;
  command.uv = uvRect;
  ScreenDraw::Submit(std::move(command));
}

}  // namespace sv
