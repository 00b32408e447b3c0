#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Color32.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/Window.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// A sorting scene drawn offscreen by the real renderer on a phone-shaped window; the pictures
// land in the build folder for a person to look at, and the tests count pixels in them.
class Photo {
 public:
  using Match = std::function<bool(sv::Color32)>;

  Photo() {
    std::string error;
    window_ = sv::Window::Open({"sort", kWidth, kHeight, true, false}, error);
    EXPECT_TRUE(window_) << error;
    if (window_) window_->Poll();
  }

  // Draws a few frames, writes `name` and keeps its pixels (bottom row first).
  bool Take(sv::test::TestApp& t, const std::string& name) {
    if (!window_) return false;
    t.Step(2);
    const bool written = window_->Screenshot((std::filesystem::current_path() / name).string());
    pixels_ = window_->ReadPixels();
    return written;
  }

  // Pixels that match within a box of `size` around `center` (screen pixels from bottom-left).
  int Count(sv::Vector2 center, sv::Vector2 size, const Match& match) const {
    int found = 0;
    for (int y = static_cast<int>(center.y - size.y / 2); y < center.y + size.y / 2; ++y) {
      for (int x = static_cast<int>(center.x - size.x / 2); x < center.x + size.x / 2; ++x) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) {
          found += match(pixels_[static_cast<size_t>(y) * kWidth + x]);
        }
      }
    }
    return found;
  }

  static bool Red(sv::Color32 p) { return p.r > 150 && p.g < 90 && p.b < 90; }
  static bool Blue(sv::Color32 p) { return p.b > 150 && p.r < 80 && p.g < 150; }
  static bool Yellow(sv::Color32 p) { return p.r > 170 && p.g > 150 && p.b < 90; }
  static bool Green(sv::Color32 p) { return p.g > 110 && p.r < 80 && p.b < 130; }
  static bool White(sv::Color32 p) { return p.r > 220 && p.g > 220 && p.b > 220; }

  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

 private:
  std::unique_ptr<sv::Window> window_;
  std::vector<sv::Color32> pixels_;
};

}  // namespace hub::test
