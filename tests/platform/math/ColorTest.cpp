/*
 * Checks colour arithmetic and conversion to and from HSV, bytes and hex text against fixed
 * values. Arithmetic leaves channels unclamped, whereas conversion to Color32 forces them into the
 * byte range.
 */
#include <gtest/gtest.h>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"

using namespace sv;

TEST(Color, NamedColoursAndArithmetic) {
  EXPECT_EQ(Color::white(), Color(1, 1, 1, 1));
  EXPECT_EQ(Color::clear().a, 0.0f);
  EXPECT_EQ(Color::grey(), Color::gray());
  EXPECT_EQ(Color::yellow(), Color(1, 0.92156863f, 0.015686275f));
  // Alpha is added like the other channels, so two opaque colours sum to an alpha of 2.
  EXPECT_EQ(Color::red() + Color::green(), Color(1, 1, 0, 2));
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
  EXPECT_EQ(Color(0.5f, 1, 0.2f, 1) * Color(0.5f, 0.5f, 1, 0), Color(0.25f, 0.5f, 0.2f, 0));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.25f), Color(0.25f, 0.25f, 0.25f, 1));
  EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 4), Color::white());
}

TEST(Color, HsvRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // Hue is a fraction of a full turn: orange lies at 30 degrees, 30 / 360 = 1 / 12. Greys and
  // black have no hue and report 0.
  const Case cases[] = {{Color::red(), 0, 1, 1},          {Color::green(), 1.0f / 3, 1, 1},
                        {Color::blue(), 2.0f / 3, 1, 1},  {Color::magenta(), 5.0f / 6, 1, 1},
                        {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f}, {Color::gray(), 0, 0, 0.5f},
                        {Color::black(), 0, 0, 0},        {Color(1, 0.5f, 0), 1.0f / 12, 1, 1}};
  for (const Case& c : cases) {
    float h, s, v;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1));
  }
  EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::red());
  // Hue wraps around, so -1/3 is the same as 2/3, blue.
  EXPECT_EQ(Color::HSVToRGB(-1.0f / 3, 1, 1), Color::blue());
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2, true), Color(2, 2, 2, 1));
  EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::white());
}

TEST(Color, Color32ConvertsBothWays) {
  // 0.5 * 255 = 127.5 rounds up to 128, while -3 and 2 are clamped to 0 and 255.
  const Color32 bytes = Color(1, 0.5f, -3, 2);
  EXPECT_EQ(bytes, Color32(255, 128, 0, 255));
  EXPECT_EQ(Color32(Color(NAN, 0, 0, 1)), Color32(0, 0, 0, 255));
  const Color back = Color32(255, 0, 51, 102);
  EXPECT_EQ(back, Color(1, 0, 0.2f, 0.4f));
  for (int i = 0; i < 256; ++i) {
    const Color32 c(static_cast<uint8_t>(i), 0, 0, 0);
    ASSERT_EQ(Color32(Color(c)), c);
  }
}

TEST(Color, ParsesHex) {
  Color c;
  EXPECT_TRUE(Color::TryParseHex("#FF0000", c));
  EXPECT_EQ(c, Color::red());
  // The # is optional and letter case is ignored. Two further digits give alpha, here 0x80 = 128;
  // without them alpha is 255.
  EXPECT_TRUE(Color::TryParseHex("00ff0080", c));
  EXPECT_EQ(Color32(c), Color32(0, 255, 0, 128));
  EXPECT_TRUE(Color::TryParseHex("#3366cc", c));
  EXPECT_EQ(Color32(c), Color32(0x33, 0x66, 0xcc, 255));
  const Color before = c;
  for (const char* bad : {"", "#", "#FF00", "FF00000", "#GG0000", "#FF0000FF00", "FF 000"}) {
    EXPECT_FALSE(Color::TryParseHex(bad, c)) << bad;
    // A failed parse must leave the caller's colour as it was.
    EXPECT_EQ(c, before);
  }
}
