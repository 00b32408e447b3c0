#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color32.h"

namespace sv {

// An RGBA image of the 2D toolkit (an atlas page or a texture), rows from the top. `revision`
// grows whenever the pixels change, so whoever uploads it knows when to upload again.
struct UIBitmap {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
  int revision = 0;

  Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace sv
