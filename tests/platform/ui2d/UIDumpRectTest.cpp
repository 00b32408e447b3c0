/*
 * Checks the window rectangle and the drawn flag that the scene dump gives for a widget.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/SceneTools.h"
#include "tests/support/DumpNode.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

using Json = nlohmann::ordered_json;

// One UI unit is two pixels and the root's origin is the screen centre (270, 480).
TEST(UIDumpRect, AToolkitWidgetGivesItsWindowRectangle) {
  TestApp app;
  UITestScreen screen;
  screen.Build(app, [](UITestScreen& s) {
    UITestScreen::Sprite(s.top(), "Button", {50, -100}, 60, 20, 0, true);
    UITestScreen::Sprite(s.top(), "Off", {400, 0}, 60, 20);
  });
  const Json dump = SceneTools::Dump();
  // DumpNode gives pointers to nodes, so the dump is kept in a variable while they are read.
  const Json* button = DumpNode(dump, "Button");
  const Json* off = DumpNode(dump, "Off");
  ASSERT_TRUE(button && off);
  // The left edge is 270 + 2 * (50 - 30) = 310 and the bottom edge 480 + 2 * (-100 - 10) = 260, as
  // y grows upwards; the size doubles to 120 by 40.
  EXPECT_EQ((*button)["rect"], Json({310, 260, 120, 40}));
  EXPECT_EQ((*button)["drawn"], true);
  EXPECT_EQ((*off)["drawn"], false) << "beyond the window's right edge";
}

}  // namespace
}  // namespace sv::test
