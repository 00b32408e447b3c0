/*
 * Tests how Screen handles resolution requests with and without a display attached. Without one,
 * the mode list is fixed and a request is only remembered; with one, the list comes from the
 * display and each valid request is passed on to it. Screen keeps its state statically, so the
 * fixture puts it back after each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Screen.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

using namespace sv;

namespace {

// Stands in for a window's display: offers two modes and keeps what it was asked.
struct FakeDisplay : Screen::Display {
  std::vector<Resolution> Modes() const override { return {{800, 600, 60}, {1280, 720, 144}}; }
  void Apply(const Resolution& mode, bool full) override { applied.push_back({mode, full}); }
  struct Request {
    Resolution mode;
    bool fullScreen;
  };
  std::vector<Request> applied;
};

class ScreenModes : public ::testing::Test {
 protected:
  ~ScreenModes() override {
    // Cleared before the reset below: if an ASSERT leaves a test early, its local FakeDisplay is
    // already gone and must not receive that request.
    Screen::SetDisplay(nullptr);
    Screen::SetResolution(540, 960, false);
  }
  test::TestApp t;
};

TEST_F(ScreenModes, WithoutADisplayTheListIsFixedAndARequestIsOnlyRecorded) {
  EXPECT_EQ(Screen::resolutions(), Screen::HeadlessModes());
  EXPECT_EQ(Screen::resolutions().front().ToString(), "540 x 960 @ 60Hz");
  const int width = Screen::width(), height = Screen::height();
  Screen::SetResolution(1280, 720, true, 120);
  EXPECT_EQ(Screen::requested(), (Resolution{1280, 720, 120}));
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_EQ(Screen::width(), width) << "nothing to resize headless";
  EXPECT_EQ(Screen::height(), height);

  // One zero dimension refuses the whole request, so the full-screen flag stays true as well,
  // although false was passed.
  Screen::SetResolution(0, 720, false, 60);
  EXPECT_TRUE(Debug::Contains("Screen: no resolution 0 x 720; the display is left as it is"));
  EXPECT_EQ(Screen::requested(), (Resolution{1280, 720, 120})) << "the refused one is not kept";
  EXPECT_TRUE(Screen::fullScreen());
  // A negative rate does not refuse the request; it is stored as 0.
  Screen::SetResolution(960, 540, false, -5);
  EXPECT_EQ(Screen::requested(), (Resolution{960, 540, 0})) << "no rate: the display's own";
}

TEST_F(ScreenModes, ADisplayAnswersTheListAndTakesTheRequests) {
  FakeDisplay display;
  Screen::SetDisplay(&display);
  ASSERT_EQ(Screen::resolutions().size(), 2u);
  EXPECT_EQ(Screen::resolutions()[1].ToString(), "1280 x 720 @ 144Hz");
  Screen::SetResolution(1280, 720, true, 120);
  Screen::SetResolution(800, 600, false);
  ASSERT_EQ(display.applied.size(), 2u);
  EXPECT_EQ(display.applied[0].mode, (Resolution{1280, 720, 120}));
  EXPECT_TRUE(display.applied[0].fullScreen);
  EXPECT_FALSE(display.applied[1].fullScreen);
  EXPECT_FALSE(Screen::fullScreen());

  Screen::SetDisplay(nullptr);
  EXPECT_EQ(Screen::resolutions(), Screen::HeadlessModes());
  Screen::SetResolution(1920, 1080, true);
  // Still the two requests from before: the 1920 x 1080 one came after the display was removed.
  EXPECT_EQ(display.applied.size(), 2u) << "a display taken away hears no more";
}

}  // namespace
