/*
 * Checks the lane's rule functions as plain calls on numbers and vectors, without loading a scene:
 * a throw, position or velocity goes in, and a decision, force or corrected value comes out. The
 * table tests label each row through SCOPED_TRACE or streamed text, so a failure names its case.
 * The ball rolls towards negative z, which is why forward speeds and positions down the lane are
 * negative.
 */
#include <gtest/gtest.h>

#include "sports/bowling/LaneRules.h"

namespace bowling {
namespace {

using sv::Vector3;
using R = LaneRules;

TEST(LaneRules, TheDecisionAfterEachThrow) {
  struct Case {
    int roundRef;
    int standing;
    Outcome outcome;
  };
  // No pins standing means a strike at 0 but a spare at 1, and pins left standing lead to a second
  // throw or a failed frame. The value 2 stays Undecided even with nothing standing.
  const Case cases[] = {
      {0, 0, Outcome::Strike},      {0, 1, Outcome::SecondThrow}, {0, 10, Outcome::SecondThrow},
      {1, 0, Outcome::Spare},       {1, 1, Outcome::Failed},      {1, 10, Outcome::Failed},
      {2, 0, Outcome::Undecided},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "throw " << c.roundRef << ", " << c.standing);
    EXPECT_EQ(R::Decide(c.roundRef, c.standing), c.outcome);
  }
}

// Rounds here count throws from 0, two to a frame, so 18 to 20 belong to the tenth. Round 19 is
// odd like round 1, yet standing pins bring no full rack there.
TEST(LaneRules, WhichPinsStandForTheNextThrow) {
  EXPECT_FALSE(R::FullRack(0, 10)) << "after a first throw the standing pins come back";
  EXPECT_TRUE(R::FullRack(1, 10)) << "after the frame's second throw a full rack";
  EXPECT_FALSE(R::FullRack(16, 10));
  EXPECT_TRUE(R::FullRack(18, 0));
  EXPECT_FALSE(R::FullRack(19, 10));
}

TEST(LaneRules, APinOffItsSpotByMoreThanTheShiftIsDown) {
  const Vector3 spot{0.1f, 0.19f, -9.8f};
  // The limit holds for each axis by itself: 0.119 on all three is about 0.206 in a straight line,
  // yet the pin still counts as on its spot.
  EXPECT_FALSE(R::Shifted(spot, spot + Vector3{0.119f, -0.119f, 0.119f}));
  EXPECT_TRUE(R::Shifted(spot, spot + Vector3{0.121f, 0, 0}));
  EXPECT_TRUE(R::Shifted(spot, spot + Vector3{0, -0.121f, 0}));
  EXPECT_TRUE(R::Shifted(spot, spot + Vector3{0, 0, -0.121f}));
}

TEST(LaneRules, RollingAssistByWhereTheBallIs) {
  struct Case {
    const char* where;
    Vector3 p;
    Vector3 v;
    Vector3 force;
    Vector3 torque;
    bool guttered;
  };
  const float spin = 0.9f;
  // The push is ten times the velocity: at (0.5, -3) it is (5, -30), so a slow ball also gains
  // sideways. Braking is the same size reversed, -13 giving +130. In the gutter the sideways part
  // and the spin drop out, leaving -20 for a speed of -2.
  const Case cases[] = {
      {"near end, in the band", {0, 0.1f, -1}, {-6, 0, -8}, {}, {}, false},
      {"far part: the spin curls it", {0, 0.1f, -5}, {0.5f, 0, -8}, {}, {0, 0, spin}, false},
      {"slow: pushed on and drifting wider", {0, 0.1f, -5}, {0.5f, 0, -3}, {5, 0, -30},
       {0, 0, spin}, false},
      {"too fast: braked", {0, 0.1f, -1}, {0, 0, -13}, {0, 0, 130}, {}, false},
      {"between band and gutter: nothing", {0.55f, 0.1f, -5}, {0.5f, 0, -8}, {}, {}, false},
      {"right gutter", {0.61f, 0, -5}, {0.5f, 0, -8}, {}, {}, true},
      {"left gutter, slow: still pushed on", {-0.7f, 0, -5}, {-0.5f, 0, -2}, {0, 0, -20}, {},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    const Assist assist = R::Rolling(c.p, c.v, spin);
    EXPECT_EQ(assist.force, c.force) << assist.force.x << " " << assist.force.z;
    EXPECT_EQ(assist.torque, c.torque);
    EXPECT_EQ(assist.guttered, c.guttered);
  }
}

TEST(LaneRules, DeckWallsTurnPinsBackAndPutTheBallBack) {
  Vector3 v{1, 0, -2};
  // A wall reverses the speed that runs into it and keeps a fifth, so 1 becomes -0.2 and -2
  // becomes 0.4.
  R::PinWalls({0.9f, 0.1f, -10.8f}, v);
  EXPECT_EQ(v, (Vector3{-0.2f, 0, 0.4f}));
  v = {-1, 0, 0};
  R::PinWalls({-1.0f, 0.1f, -10}, v);
  EXPECT_EQ(v, (Vector3{0.2f, 0, 0}));
  v = {1, 0, -2};
  R::PinWalls({0.9f, -0.61f, -10.8f}, v);
  EXPECT_EQ(v, (Vector3{1, 0, -2})) << "below the walls' height nothing changes";

  Vector3 p{0.95f, 0.1f, -10.5f};
  v = {1, 0, -3};
  // Unlike PinWalls, this also moves the position back onto the walls it has passed.
  R::BallWalls(p, v);
  EXPECT_EQ(p, (Vector3{R::kWallRight, 0.1f, R::kBallBackWall}));
  EXPECT_EQ(v, (Vector3{-0.2f, 0, 0.6f}));
}

TEST(LaneRules, ASlideStopsTheBallAtTheFloorsEdge) {
  // A floor 1.05 wide around x = 0 and a ball 0.25 wide.
  EXPECT_FLOAT_EQ(R::SlideX(0.2f, 0, 0.525f, 0.125f), 0.2f);
  // The centre may go no further than half the floor less the ball's radius, 0.525 - 0.125 = 0.4
  // from the middle. With the middle at 0.1 the right limit is 0.5.
  EXPECT_FLOAT_EQ(R::SlideX(0.5f, 0, 0.525f, 0.125f), 0.4f);
  EXPECT_FLOAT_EQ(R::SlideX(-3, 0, 0.525f, 0.125f), -0.4f);
  EXPECT_FLOAT_EQ(R::SlideX(0.5f, 0.1f, 0.525f, 0.125f), 0.5f);
}

}  // namespace
}  // namespace bowling

namespace bowling {
namespace {

TEST(LaneRules, TheTwoPlayerRounds) {
  struct Case {
    int roundRef, player, standing;
    bool lastStrike;
    TurnStep next;
    const char* what;
  };
  // A TurnStep reads as next round, turn passes, full rack. Player 0 is the "player 1" of the
  // texts. In round 19 lastStrike decides for that player: 3 pins left pass the turn without it
  // and earn round 20 with it.
  const Case cases[] = {
      {0, 0, 4, false, {1, false, false}, "a first throw that leaves pins: the second throw"},
      {0, 0, 0, false, {2, true, true}, "a strike ends the frame and passes the turn"},
      {1, 1, 2, false, {2, true, true}, "a second throw ends the frame"},
      {17, 0, 0, false, {18, true, true}, "the ninth frame's spare"},
      {18, 0, 0, false, {19, false, true}, "a tenth-frame strike: a full rack, same player"},
      {18, 0, 3, false, {19, false, false}, "a tenth-frame first ball that leaves pins"},
      {19, 0, 3, false, {19, true, true}, "an open tenth: player 1 passes without raising the round"},
      {19, 0, 0, false, {20, false, true}, "a tenth-frame spare earns the third ball"},
      {19, 0, 3, true, {20, false, false}, "after a strike the second ball leaves pins: third ball"},
      {20, 0, 5, true, {20, true, true}, "player 1's third ball passes the turn"},
      {19, 1, 3, true, {20, false, false}, "player 2 keeps throwing their tenth"},
      {19, 1, 3, false, {20, false, false}, "player 2's open tenth: the game is over by their sheet"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LaneRules::TwoPlayerNext(c.roundRef, c.player, c.standing, c.lastStrike), c.next) << c.what;
  }
}

}  // namespace
}  // namespace bowling
