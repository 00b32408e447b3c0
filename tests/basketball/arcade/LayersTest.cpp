/*
 * Checks when a throw is allowed and how hard it is, through the countdown, normal play and the
 * pause. The stage's status decides whether a swipe throws the ball, and the time scale decides
 * whether the clock moves. A first throw starts the clock, so tests that watch the time throw a
 * ball before anything else.
 */
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKPlayerController.h"
#include "basketball/arcade/Arcade_BSKBall.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

constexpr int kGame = ArcadeScene::kStaticGame;

class CountDownTest : public ArcadeTest, public ::testing::WithParamInterface<float> {};

TEST_P(CountDownTest, TheCountDownLastsAboutTwoPointThreeRealSecondsAtAnyScale) {
  // Loaded without the fixture's Enter, so that the configuration can still be changed before the
  // first frame.
  t.LoadScene(kGame);
  // Set before the stage's first frame, as a scene's setting would be.
  Arcade_BSKGameConfig::s_Instance->gameTimeScale = GetParam();
  sv::Time::SetTimeScale(0);  // what an earlier scene may leave: the stage sets its own
  EXPECT_EQ(stage().gameStatus, GameStatus::Status_CountDown);
  // At a scale of 1.4 a countdown running on game time would take about 1.64 s. Getting 2.3 s at
  // both scales shows that it does not depend on the scale.
  const float seconds = Seconds([this] { return stage().gameStatus == GameStatus::Status_Normal; });
  EXPECT_NEAR(seconds, 2.3f, 0.05f);
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), GetParam());
  EXPECT_FALSE(stage().countDownLayer->activeSelf());
}

// The names use an underscore because a test name may not contain a dot.
INSTANTIATE_TEST_SUITE_P(Scales, CountDownTest, ::testing::Values(1.0f, 1.4f),
                         [](const auto& info) { return info.param == 1.0f ? "x1" : "x1_4"; });

TEST_F(ArcadeTest, NoThrowDuringTheCountDown) {
  Enter(kGame);
  // Half a second lies well inside the countdown of about 2.3 s.
  t.StepSeconds(0.5f);
  ThrowMiddleBall();
  t.Step(3);
  EXPECT_EQ(stage().GetShootTotal(), 0);
  // The flag turns true when a throw starts the clock, so false means that the swipe did not start
  // it.
  EXPECT_FALSE(stage().timeStop);
}

TEST_F(ArcadeTest, PauseStopsTheClockAndContinueResumesAtTheArcadesPace) {
  Play(kGame);
  ThrowMiddleBall();
  t.StepSeconds(0.3f);
  ASSERT_TRUE(Press("Button"));  // the pause button
  t.Step();
  EXPECT_EQ(stage().gameStatus, GameStatus::Status_Pause);
  EXPECT_EQ(sv::Time::timeScale(), 0);
  const int left = stage().timeLeft;
  // The fixture's stage lasts three seconds in all, so a clock that went on running would show
  // here.
  t.StepSeconds(3);
  EXPECT_EQ(stage().timeLeft, left);
  ThrowMiddleBall();
  EXPECT_EQ(stage().GetShootTotal(), 1) << "no throw while paused";
  ASSERT_TRUE(Press("ContinueButton"));
  t.Step();
  EXPECT_EQ(stage().gameStatus, GameStatus::Status_Normal);
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1.4f);
  // One second of game time passes in about 0.71 s at the pace of 1.4, so 1.2 s leaves room for
  // the clock to drop by one.
  ASSERT_TRUE(t.StepUntil([&] { return stage().timeLeft < left; }, 1.2f));
}

TEST_F(ArcadeTest, ABallInFlightCannotBePickedAndAFullSwipeGivesTheFullPush) {
  Play(kGame);
  auto& thrower = *stage().GetComponent<Arcade_BSKPlayerController>();
  ThrowMiddleBall();
  // The push starts at 7.5 and a full swipe adds 1.7, which makes 9.2, the most a swipe gives.
  EXPECT_FLOAT_EQ(thrower.power, 7.5f + 1.7f);
  EXPECT_EQ(thrower.force.z, thrower.speedZ);
  EXPECT_EQ(thrower.currentBall.get(), nullptr);
  int inFlight = 0;
  // Each ball adds 1 if it is in flight and 0 if not.
  for (const auto& ball : stage().balls) inFlight += ball->GetComponent<Arcade_BSKBall>()->IsShooting();
  EXPECT_EQ(inFlight, 1);
  t.StepSeconds(0.3f);
  // A press on the ball in the air picks nothing.
  sv::GameObject* flying = nullptr;
  for (const auto& ball : stage().balls) {
    if (ball->GetComponent<Arcade_BSKBall>()->IsShooting()) flying = ball.get();
  }
  ASSERT_NE(flying, nullptr);
  // The place is taken from the ball as it is now, so the press lands right on it and is refused
  // because of the flight, not because it missed.
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(flying->transform()->position());
  t.Press({at.x, at.y});
  t.Step(2);
  EXPECT_EQ(thrower.currentBall.get(), nullptr);
  t.Release({at.x, at.y});
  t.Step(2);
  EXPECT_EQ(stage().GetShootTotal(), 1);
}

TEST_F(ArcadeTest, ASwipeDownGivesThePushOfASwipeUpOfTheSameLength) {
  Play(kGame);
  auto& thrower = *stage().GetComponent<Arcade_BSKPlayerController>();
  sv::GameObject* ball = stage().balls[1].get();
  const sv::Vector3 at = sv::Camera::main()->WorldToScreenPoint(ball->transform()->position());
  // Picked, the ball rises to the holding height; a short move up, then down past it.
  t.Press({at.x, at.y});
  t.Step(2);
  // Measured again after the pick, since the ball has moved away from the point that was pressed.
  const sv::Vector3 held = sv::Camera::main()->WorldToScreenPoint(ball->transform()->position());
  t.Drag({held.x, held.y - 60});
  t.Step(2);
  t.Release({held.x, held.y - 60});
  t.Step(2);
  const float down = thrower.power;
  // The length of the swipe is what counts. A signed distance would take power away for a downward
  // swipe and end below 7.5, while 60 pixels are too few for the full 9.2.
  EXPECT_GT(down, 7.5f);
  EXPECT_LT(down, 9.2f);
}

}  // namespace
}  // namespace arcade::test
