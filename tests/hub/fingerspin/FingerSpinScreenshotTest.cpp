/*
 * Draws the scene and counts pixels of a given colour in fixed rectangles, so a ball, finger or
 * gauge missing from the picture fails even when the game's state is right.
 */
#include "tests/hub/fingerspin/SpinFixture.h"

namespace hub::test {
namespace {

bool Orange(sv::Color32 p) { return p.r > 170 && p.g > 60 && p.g < 140 && p.b < 70; }
bool Skin(sv::Color32 p) {
  // Red must lead blue by more than 25, which keeps greys and white out.
  return p.r > 180 && p.g > 120 && p.b > 90 && p.r > p.b + 25 && p.g < 235;
}
bool GaugeFill(sv::Color32 p) { return p.r > 220 && p.g > 110 && p.g < 170 && p.b < 70; }

using SpinPicture = SpinTest;

TEST_P(SpinPicture, TheBasketballSpinsOnTheFingertip) {
  Picture picture;
  picture.Open();
  Enter();
  picture.Shoot(t, "fingerspin_start.png");
  EXPECT_EQ(picture.Count({44, 690, 12, 80}, ReadsUnderWhite), 12 * 80)
      << "the instruction's ground, beside its text";
  for (int swipe = 0; swipe < 4; ++swipe) GoodSwipe();
  picture.Shoot(t, "fingerspin_spinning.png");
  EXPECT_GT(picture.Count({190, 400, 160, 160}, Orange), 10000) << "the basketball";
  EXPECT_GT(picture.Count({255, 200, 30, 130}, Skin), 3000) << "the finger under it";
  EXPECT_GT(picture.Count({24, 812, 100, 30}, GaugeFill), 2000) << "the gauge, 40 of 110";
}

// The alias makes a suite of its own name, so it runs at 60 alone, not at SpinTest's 30 and 60.
INSTANTIATE_TEST_SUITE_P(Drawn, SpinPicture, ::testing::Values(60), RateName);

}  // namespace
}  // namespace hub::test
