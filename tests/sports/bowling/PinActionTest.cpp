#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Random.h"
#include "sports/bowling/FlickLaunch.h"
#include "platform/physics/Rigidbody.h"
#include "sports/bowling/LaneRules.h"
#include "tests/sports/bowling/LaneFixture.h"

namespace bowling::test {
namespace {

using C = BowlingGameController;

// How many of twenty balls of one kind were strikes, and how many pins they felled on average.
struct Tally {
  int strikes = 0;
  float down = 0;
};

// A straight ball into the pocket beside the head pin nearly always strikes; one slid to the
// side and angled in across the lane meets the rack off the pocket, leaves pins more often
// than not and fells fewer. The
// player's hand is never exact: the finger lands a pixel or two off and the flick takes a
// little more or less time, so each seed throws a slightly different ball: slid to `slide` on
// the screen (none at 0), `sideways` pixels across the flick.
TEST_F(LaneTest, TheThrowsAngleDecidesThePins) {
  auto throws = [&](float slide, float sideways) {
    Tally tally;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      sv::Random::InitState(seed);
      Enter();
      if (slide > 0) {
        t.Press({slide, 100});
        t.Release({slide, 100});
      }
      const sv::Vector2 from = BallOnScreen() + sv::Vector2{sv::Random::Range(-2.0f, 2.0f), 0};
      Flick(from, from + sv::Vector2{sideways + sv::Random::Range(-1.0f, 1.0f), 300},
            sv::Random::Range(0.07f, 0.1f));
      EXPECT_EQ(lane().gameStatus, C::GAME_BALL_RUNNING) << seed;
      float seconds = 0;
      while (lane().gameStatus == C::GAME_BALL_RUNNING && seconds < 3) {
        t.Step();
        seconds += t.frameTime;
      }
      EXPECT_LT(seconds, 1.6f) << "the ball reaches the deck at a bowling speed";
      EXPECT_LT(ball().velocity().z, LaneRules::kSlowest) << "and is still rolling at one";
      EXPECT_LE(UntilCounted(), C::kCountByMs / 1000.0f + 0.05f) << "counted by the latest time";
      tally.strikes += Down() == C::BATTLE_COUNT;
      tally.down += Down() / 20.0f;
    }
    return tally;
  };
  const Tally pocket = throws(260, 0);
  const Tally angled = throws(200, 60);
  EXPECT_GE(pocket.down, 9.5f);
  EXPECT_GE(pocket.strikes, 15) << "of 20";
  EXPECT_LE(angled.strikes, 10) << "of 20";
  EXPECT_LT(angled.down, pocket.down - 1.5f);
}

// A pin that never comes to rest: it slides to and fro on its spot as long as it is free.
class Restless : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Restless";
  void FixedUpdate() override {
    auto* body = GetComponent<sv::Rigidbody>();
    if (!body || body->isKinematic()) return;
    body->SetVelocity({++steps_ / 10 % 2 == 0 ? 0.1f : -0.1f, 0, 0});
  }

 private:
  int steps_ = 0;
};

// The ball runs down the gutter straight, whatever way it went in.
TEST_F(LaneTest, AThrowIntoTheGutterRunsStraightAndFellsNothing) {
  Enter();
  GutterThrow();
  ASSERT_TRUE(t.StepUntil([&] { return lane().guttered; }, 3));
  t.Step(2);
  const float x = ball().position().x;
  while (lane().gameStatus == C::GAME_BALL_RUNNING) {
    t.Step();
    EXPECT_NEAR(ball().position().x, x, 0.004f) << "at z " << ball().position().z;
  }
  UntilCounted();
  EXPECT_EQ(Down(), 0);
  EXPECT_EQ(lane().gameStatus, C::GAME_STATUS_REST);
  for (int i = 0; i < C::BATTLE_COUNT; ++i) EXPECT_TRUE(lane().battles[i]->activeSelf());
}

// Pins that keep moving do not hold the lane up: the throw is counted 5 s after the ball
// reached the deck.
TEST_F(LaneTest, APinThatNeverSettlesIsCountedAtTheLatestTime) {
  Enter();
  lane().battles[6]->AddComponent<Restless>();
  GutterThrow();
  ASSERT_TRUE(t.StepUntil([&] { return lane().gameStatus == C::GAME_BALL_COLLIDERED; }, 3));
  const float counted = UntilCounted();
  EXPECT_GT(counted, C::kCountByMs / 1000.0f - 0.1f) << "it waited for the pin";
  EXPECT_LT(counted, C::kCountByMs / 1000.0f + 0.1f) << "and no longer";
}

// A finger path that bulges to the screen's right hooks the ball: it goes out that way (the
// lane's -x) and, spun about the lane's axis, turns back on the far part of the lane.
TEST_F(LaneTest, ABulgingFlickHooksTheBallOnTheFarLane) {
  Enter();
  const sv::Vector2 from = BallOnScreen();
  t.Press(from);
  t.Drag(from + sv::Vector2{60, 100});
  t.Drag(from + sv::Vector2{80, 200});
  t.Drag(from + sv::Vector2{40, 280});
  t.Release(from + sv::Vector2{0, 320});
  t.Step();
  ASSERT_EQ(lane().gameStatus, C::GAME_BALL_RUNNING);
  EXPECT_LT(lane().gutter_ball_factor, -FlickLaunch::kMinHookSpin);
  ASSERT_TRUE(t.StepUntil([&] { return ball().position().z < LaneRules::kSpinZone; }, 2));
  const float out = ball().velocity().x;
  EXPECT_LT(out, -0.3f) << "out to the side";
  ASSERT_TRUE(t.StepUntil([&] { return ball().position().z < LaneRules::kCameraSwitch; }, 2));
  EXPECT_LT(ball().angularVelocity().z, -1) << "spun about the lane's axis";
  EXPECT_GT(ball().velocity().x, out + 0.1f) << "turning back";
  EXPECT_FALSE(lane().guttered);
}

}  // namespace
}  // namespace bowling::test
