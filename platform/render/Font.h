#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace sv {

// DejaVu Sans (regular and bold) through SDL2_ttf, opened on first use without any window, so
// headless runs measure text the same way drawn runs do. Sizes are whole pixels; when the font
// file is missing every call logs once and falls back to a fixed-pitch estimate.
class Font {
 public:
  // A line of text as coverage bytes, top row first, width * height values.
  struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> alpha;
  };

  static bool available();
  static int LineHeight(int pixels, bool bold);
  static int Width(std::string_view line, int pixels, bool bold);
  static Coverage Render(std::string_view line, int pixels, bool bold);
  // Closes the opened fonts (at exit, so leak checks stay quiet).
  static void CloseAll();
};

}  // namespace sv
