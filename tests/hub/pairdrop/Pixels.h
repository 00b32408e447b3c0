#pragma once
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Rect.h"

namespace hub::test {

// How many pixels of `area` (x, y from the bottom-left) of a frame `width` wide pass `match`.
template <class Match>
int CountPixels(const std::vector<sv::Color32>& pixels, int width, sv::Rect area, Match match) {
  int found = 0;
  for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y) {
    for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x) {
      found += match(pixels[static_cast<size_t>(y) * width + x]) ? 1 : 0;
    }
  }
  return found;
}

}  // namespace hub::test
