#pragma once
#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichTextLayout.h"
#include "platform/ui/TextAnchor.h"

namespace sv {

// A text in a rectangle: size, colour, alignment, wrapping, simple rich text and best fit.
class Text : public Graphic {
 public:
  static constexpr std::string_view kClassName = "Text";
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }

  int fontSize = 14;  // canvas units
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = true;  // break lines to fit the width
  float lineSpacing = 1.0f;
  // With best fit the text shows at the largest size from minSize to maxSize that fits its
  // rectangle (minSize when none does).
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;

  std::string LabelText() const override { return text_; }

  // The size the text shows at in canvas units, after best fit.
  int shownFontSize();

  void Submit(const CanvasItem& item, const ScreenFrame& frame) override;

 private:
  struct Settings {
    std::string text;
    Vector2 box;
    float scale = 0;
    int fontSize = 0, minSize = 0, maxSize = 0;
    bool bold = false, richText = false, wrap = false, bestFit = false;
    float lineSpacing = 0;
    bool operator==(const Settings&) const = default;
  };
  struct Fit {
    int size = 0;
    RichTextLayout layout;
  };
  // The layout in a box of `box` pixels at `scale` pixels to the canvas unit; kept until a
  // setting changes, as best fit measures the text many times.
  const Fit& Layout(Vector2 box, float scale);
  RichTextLayout LayoutAt(int size, float scale, float maxWidth) const;
  void SubmitLayout(const RichTextLayout& layout, const CanvasItem& item, const ScreenFrame& frame,
                    Vector2 offset, const Color* shadow) const;

  std::string text_;
  Settings laidOut_;
  Fit fit_;
};

}  // namespace sv
