/*
 * Plays the pump in a drawn window and checks by colour that the ball, the pump and the gauge
 * stand where they should. One press is held through both later pictures, so the air goes on
 * rising from one to the next, also during the two frames that each picture itself takes.
 */
#include "tests/hub/ballpump/PumpFixture.h"

namespace hub::test {
namespace {

// The five ranges do not overlap, so a pixel counts for one colour at most. Ink, for example,
// needs red below 60 where red needs more than 150.
bool Red(sv::Color32 p) { return p.r > 150 && p.g < 80 && p.b < 80; }
bool Ink(sv::Color32 p) { return p.r < 60 && p.g < 60 && p.b < 70; }
bool White(sv::Color32 p) { return p.r > 200 && p.g > 200 && p.b > 200; }
bool Blue(sv::Color32 p) { return p.b > 200 && p.r < 120 && p.g > 140; }
bool Green(sv::Color32 p) { return p.g > 180 && p.r < 120 && p.b < 120; }

using PumpPicture = PumpTest;

TEST_P(PumpPicture, TheBallSwellsOnThePumpAsTheGaugeRises) {
  Picture picture;
  picture.Open();
  Enter();
  picture.Shoot(t, "ballpump_start.png");
  // An exact count, unlike the lower bounds further down: all 360 pixels of the strip must be dark
  // enough for white text.
  EXPECT_EQ(picture.Count({372, 162, 10, 36}, ReadsUnderWhite), 10 * 36) << "HOLD's ground";
  EXPECT_EQ(picture.Count({6, 220, 8, 32}, ReadsUnderWhite), 8 * 32) << "AIR's ground";
  Hold();
  t.Step(27);
  picture.Shoot(t, "ballpump_pumping.png");
  EXPECT_GT(picture.Count({310, 400, 150, 150}, White), 4000) << "the football";
  EXPECT_GT(picture.Count({310, 400, 150, 150}, Ink), 800) << "its patches";
  EXPECT_GT(picture.Count({155, 300, 50, 230}, Red), 8000) << "the pump's barrel";
  EXPECT_GT(picture.Count({180, 110, 180, 160}, Red), 9000) << "the pump button";
  EXPECT_GT(picture.Count({30, 300, 36, 200}, Blue), 5000) << "the air in the gauge";
  EXPECT_GT(picture.Count({74, 475, 14, 40}, Green), 400) << "the winning window beside it";
  EXPECT_GT(picture.Count({74, 520, 14, 110}, Red), 1000) << "the bursting range, uncovered";

  t.Step(3);  // into the winning window
  picture.Shoot(t, "ballpump_in_the_window.png");
  EXPECT_GT(picture.Count({30, 478, 36, 36}, Blue), 1000) << "the air keeps its colour there";
  EXPECT_GT(picture.Count({74, 475, 14, 40}, Green), 400) << "the window still shows beside it";
}

// The alias gives this test a suite name of its own, so it runs at 60 frames a second only and not
// at the rates set for PumpTest.
INSTANTIATE_TEST_SUITE_P(Drawn, PumpPicture, ::testing::Values(60), RateName);

}  // namespace
}  // namespace hub::test
