#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/EngineSystem.h"
#include "platform/render/ScreenDraw.h"
#include "platform/render/Window.h"
#include "tests/support/TestApp.h"

namespace sv::test {

// A test application drawing into an offscreen GL surface of a small size.
struct Offscreen {
  explicit Offscreen(int width = 320, int height = 240) {
    std::string error;
    window = Window::Open({"test", width, height, true, false}, error);
    EXPECT_TRUE(window) << error;
    if (window) window->Poll();
  }
  Color32 Pixel(int x, int y) { return window->ReadPixel(x, y); }

  TestApp app;
  std::unique_ptr<Window> window;
};

// Stands in for a UI room: submits whatever `draw` says in the drawing phase, before the
// drawing system draws.
struct UiStandIn : EngineSystem {
  static constexpr SystemSlot kSlot = SystemSlot::Canvas;
  void Draw() override {
    if (draw) draw();
  }
  std::function<void()> draw;
};

inline void DrawUi(std::function<void()> draw) {
  Application::Current()->System<UiStandIn>().draw = std::move(draw);
}

// Channels within `tolerance` of each other.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3) {
  auto off = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) > tolerance; };
  if (off(actual.r, expected.r) || off(actual.g, expected.g) || off(actual.b, expected.b)) {
    return ::testing::AssertionFailure()
           << "(" << int(actual.r) << "," << int(actual.g) << "," << int(actual.b) << ") is not ("
           << int(expected.r) << "," << int(expected.g) << "," << int(expected.b) << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace sv::test
