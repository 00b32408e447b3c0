/*
 * Lays out a text for its box and submits it for drawing, one command per run of equal style.
 * Submit and shownFontSize both go through Layout, which picks the font size and keeps the result
 * in fit_ until an input changes. SubmitLayout then places the kept lines by alignment, once for
 * an enabled shadow and once for the text itself.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Shadow.h"

namespace sv {

RichTextLayout Text::LayoutAt(int size, float scale, float maxWidth) const {
  // The size is rounded to whole pixels: 14 units at scale 1.5 give 21.
  const int pixels = static_cast<int>(std::lround(static_cast<float>(size) * scale));
  return RichTextLayout::Make(RichText::Parse(text_, richText, bold), pixels, lineSpacing,
                              wrap ? maxWidth : 0);
}

// The result refers to fit_, so a later call with other inputs overwrites it.
const Text::Fit& Text::Layout(Vector2 box, float scale) {
  const Settings now{text_, box, scale, fontSize, minSize, maxSize, bold, richText, wrap, bestFit,
                     lineSpacing};
  // fit_.size is 0 until the first layout, so the initial settings can't pass for a finished one.
  if (now == laidOut_ && fit_.size > 0) return fit_;
  laidOut_ = now;
  const int high = bestFit ? maxSize : fontSize;
  // Without best fit low equals high, so the loop accepts its first size even if it overflows. A
  // minSize above maxSize is lowered to it, with the same effect.
  const int low = bestFit ? std::min(minSize, maxSize) : fontSize;
  for (int size = high;; --size) {
    RichTextLayout layout = LayoutAt(size, scale, box.x);
    // Half a pixel of overflow is tolerated.
    const bool fits = layout.size.x <= box.x + 0.5f && layout.size.y <= box.y + 0.5f;
    if (fits || size <= low) {
      fit_ = {size, std::move(layout)};
      return fit_;
    }
  }
}

int Text::shownFontSize() {
  RectTransform& rect = rectTransform();
  Canvas* root = canvas();
  const auto frame = root ? root->FrameOf(rect) : std::nullopt;
  const ScreenFrame place = frame.value_or(ScreenFrame{});
  return Layout(place.Unrotated(rect.rect()).size(), place.scale().y).size;
}

void Text::Submit(const CanvasItem& item, const ScreenFrame& frame) {
  const Fit& fit = Layout(frame.Unrotated(rectTransform().rect()).size(), frame.scale().y);
  // The shadow is submitted before the text and shares its layout, so both break lines alike.
  if (const auto* shadow = GetComponent<Shadow>(); shadow && shadow->enabled()) {
    SubmitLayout(fit.layout, item, frame, shadow->effectDistance * frame.scale().y,
                 &shadow->effectColor);
  }
  SubmitLayout(fit.layout, item, frame, {}, nullptr);
}

void Text::SubmitLayout(const RichTextLayout& layout, const CanvasItem& item,
                        const ScreenFrame& frame, Vector2 offset, const Color* shadow) const {
  const Rect box = frame.Unrotated(rectTransform().rect());
  const float ax = AnchorX(alignment), ay = AnchorY(alignment);
  // The top edge of the whole block, y pointing up. With yMin 0, height 100 and a block 20 high,
  // middle alignment gives 50 + 10 = 60, upper 100 and lower 20.
  const float top = box.yMin() + box.height * ay + layout.size.y * (1 - ay) + offset.y;
  for (size_t i = 0; i < layout.lines.size(); ++i) {
    const auto& line = layout.lines[i];
    const float left = box.xMin() + (box.width - line.width) * ax + offset.x;
    const float bottom = top - static_cast<float>(i) * layout.lineStep - layout.lineHeight;
    for (const auto& segment : line.segments) {
      // The shadow colour overrides tags, and tags override the text's own colour, which already
      // carries its alpha.
      Color c = shadow ? *shadow : segment.tagged ? segment.color : color();
      c = c * tint();
      // Tagged and shadow colours still fade with the text's own alpha.
      c.a *= item.alpha * (shadow || segment.tagged ? color().a : 1.0f);
      ScreenDraw::Command command;
      command.kind = ScreenDraw::Kind::Text;
      command.rect = Rect(left + segment.x, bottom, segment.width, layout.lineHeight);
      command.text = segment.text;
      command.style.size = static_cast<float>(layout.pixels);
      command.style.color = c;
      command.style.bold = segment.bold;
      command.angle = frame.angle();
      command.pivot = frame.origin;
      command.clip = item.clip;
      ScreenDraw::Submit(std::move(command));
    }
  }
}

}  // namespace sv
