#include "platform/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Font.h"

namespace sv {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

}  // namespace

TextLayout TextLayout::Make(std::string_view text, float size, bool bold, float lineSpacing,
                            float maxWidth) {
  TextLayout layout;
  layout.pixels = std::max(1, static_cast<int>(std::lround(size)));
  layout.bold = bold;
  auto width = [&](std::string_view line) {
    return static_cast<float>(Font::Width(line, layout.pixels, bold));
  };
  for (std::string_view paragraph : Split(text, '\n')) {
    std::string line;
    for (std::string_view word : Split(paragraph, ' ')) {
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (maxWidth > 0 && !line.empty() && width(candidate) > maxWidth) {
        layout.lines.push_back({line, width(line)});
        line = std::string(word);
      } else {
        line = std::move(candidate);
      }
    }
    layout.lines.push_back({line, width(line)});
  }
  layout.lineStep = Font::LineHeight(layout.pixels, bold) * lineSpacing;
  float widest = 0;
  for (const Line& line : layout.lines) widest = std::max(widest, line.width);
  layout.size = {widest, layout.lineStep * static_cast<float>(layout.lines.size())};
  return layout;
}

Vector2 TextLayout::LineTopLeft(size_t index, const Rect& rect, ScreenDraw::HAlign h,
                                ScreenDraw::VAlign v) const {
  using HAlign = ScreenDraw::HAlign;
  using VAlign = ScreenDraw::VAlign;
  float top = rect.yMax();
  if (v == VAlign::Middle) top = rect.center().y + size.y * 0.5f;
  if (v == VAlign::Bottom) top = rect.yMin() + size.y;
  const float lineWidth = lines[index].width;
  float left = rect.xMin();
  if (h == HAlign::Center) left = rect.center().x - lineWidth * 0.5f;
  if (h == HAlign::Right) left = rect.xMax() - lineWidth;
  return {left, top - lineStep * static_cast<float>(index)};
}

}  // namespace sv
