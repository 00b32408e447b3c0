#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Screen.h"
#include "tests/platform/render/Offscreen.h"

using namespace sv;

namespace {

// The window's display answers from SDL: the modes of the display the window is on, and a
// windowed request resizes the window and the screen the games read.
TEST(WindowDisplay, ListsTheDisplaysModesAndResizesOnARequest) {
  {
    test::Offscreen screen(320, 240);
    ASSERT_TRUE(screen.window);
    const std::vector<Resolution> modes = Screen::resolutions();
    ASSERT_FALSE(modes.empty());
    for (size_t i = 0; i < modes.size(); ++i) {
      EXPECT_GT(modes[i].width, 0);
      EXPECT_GT(modes[i].height, 0);
      EXPECT_EQ(std::count(modes.begin(), modes.end(), modes[i]), 1) << modes[i].ToString();
      if (i > 0) {
        EXPECT_LE(modes[i - 1].width * modes[i - 1].height, modes[i].width * modes[i].height);
      }
    }
    Screen::SetResolution(400, 300, false);
    EXPECT_EQ(Screen::width(), 400);
    EXPECT_EQ(Screen::height(), 300);

    Screen::SetResolution(modes.back().width, modes.back().height, true, modes.back().refreshRate);
    EXPECT_TRUE(Screen::fullScreen());
    screen.window->Poll();
    Screen::SetResolution(320, 240, false);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::width(), 320);
  }
  EXPECT_EQ(Screen::resolutions(), Screen::HeadlessModes()) << "the window's display left with it";
}

}  // namespace
