#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"
#include "platform/render/Window.h"
#include "tests/support/TestApp.h"

// What the tests of the casual games share: the chain's panels as a game leaves them, and the
// game drawn offscreen by the real renderer (the pictures land in the build folder).
namespace hub::test {

inline bool WinShown() {
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  return canvas && canvas->LevelComplete->activeSelf();
}

inline bool FailShown() {
  MainCanvasScript* canvas = MainCanvasScript::instance.get();
  return canvas && canvas->LevelFailed->activeSelf();
}

// A ground white text reads on: a contrast of at least 4.5 to 1 (relative luminance of sRGB).
inline bool ReadsUnderWhite(sv::Color32 p) {
  auto linear = [](uint8_t c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  const double luminance = 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
  return 1.05 / (luminance + 0.05) >= 4.5;
}

// The frame rates the per-frame mechanics are checked at.
inline std::string RateName(const ::testing::TestParamInfo<int>& info) {
  return std::to_string(info.param) + "fps";
}

class Picture {
 public:
  // Opens the offscreen window the scene is drawn to.
  void Open(int width = 540, int height = 960) {
    std::string error;
    window_ = sv::Window::Open({"casual", width, height, true, false}, error);
    ASSERT_TRUE(window_) << error;
    window_->Poll();
  }
  // Draws a couple of frames, writes them to `file` and keeps the pixels.
  void Shoot(sv::test::TestApp& t, const std::string& file) {
    t.Step(2);
    EXPECT_TRUE(window_->Screenshot((std::filesystem::current_path() / file).string()));
    pixels_ = window_->ReadPixels();
  }
  // Pixels in `area` (from the bottom left) that `match` takes.
  int Count(sv::Rect area, bool (*match)(sv::Color32)) const {
    int found = 0;
    for (int y = static_cast<int>(area.y); y < area.y + area.height; ++y) {
      for (int x = static_cast<int>(area.x); x < area.x + area.width; ++x) {
        found += match(pixels_[static_cast<size_t>(y) * window_->width() + x]);
      }
    }
    return found;
  }

 private:
  std::unique_ptr<sv::Window> window_;
  std::vector<sv::Color32> pixels_;
};

}  // namespace hub::test
