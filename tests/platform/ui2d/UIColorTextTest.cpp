/*
 * Checks that colour codes cut a string into spans that no longer hold the codes, and that [-]
 * returns to the base colour.
 */
#include <gtest/gtest.h>

#include "platform/ui2d/UIColorText.h"

namespace sv {
namespace {

TEST(UIColorText, SplitsAtCodes) {
  const auto spans = UIColorText::Parse("Record: [e9fe00]12[-] runs", Color::white());
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].text, "Record: ");
  EXPECT_EQ(spans[1].text, "12");
  EXPECT_EQ(spans[2].text, " runs");
  EXPECT_EQ(spans[1].color, Color(0xe9 / 255.0f, 0xfe / 255.0f, 0, 1));
  EXPECT_EQ(spans[2].color, Color::white());
}
}  // namespace
}  // namespace sv
