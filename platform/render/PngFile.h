#pragma once
#include <string>
#include <vector>

#include "platform/math/Color32.h"

namespace sv {

// PNG images on disk (through stb).
class PngFile {
 public:
  // Pixels given bottom row first, as GL reads them; the file is written top row first.
  // False (and a log line) when the file cannot be written.
  static bool Write(const std::string& path, int width, int height,
                    const std::vector<Color32>& bottomUp);
};

}  // namespace sv
