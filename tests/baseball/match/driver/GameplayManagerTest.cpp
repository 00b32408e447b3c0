#include <algorithm>
#include <string>
#include <vector>

#include "baseball/field/Batter.h"
#include "baseball/field/Pitcher.h"
#include "baseball/field/PlayBoard.h"
#include "baseball/field/TargetBox.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/RulesRandom.h"
#include "tests/baseball/match/driver/MatchFixture.h"

namespace baseball::testing {
namespace {

// Every draw gives the same value: 0 makes every chance come true.
class FixedRandom final : public RulesRandom {
 public:
  explicit FixedRandom(float v) : v_(v) {}
  float value() override { return v_; }
  float Range(float a, float b) override { return a + (b - a) * v_; }
  int Range(int a, int b) override { return b <= a ? a : a + static_cast<int>((b - a - 1) * v_); }

 private:
  float v_;
};

// The driver's steps called as the match states call them, in the real scene with its figures,
// on a first-inning board the test sets.
class GameplayManagerTest : public MatchSceneTest {
 protected:
  void SetUp() override {
    MatchSceneTest::SetUp();
    Start(EMatchInnings::one);
    app->Step(2);
    sim = driver->Sim();
  }
  void TearDown() override {
    if (AppManager::instance) AppManager::instance->isTutorials = false;
    MatchSceneTest::TearDown();
  }

  // The user bats or pitches with a runner on first, nobody out, no count.
  void Pitch(EGameStyle style) {
    driver->gameStyle = style;
    ScoreboardData& board = *Game().Scoreboard;
    board.InningHalf = style == EGameStyle::HitBall ? EInningHalf::Bottom : EInningHalf::Top;
    driver->Field()->Init(style);
    board.PlayerOnFirst = (*Game().HittingTeam()->BattingOrder)[8];
    board.Outs = board.Balls = board.Strikes = 0;
    sim->hitResult = EHitResult::None;
    driver->isStealing = driver->isHitByPitch = false;
  }

  BaseballSim* sim = nullptr;
};

TEST_F(GameplayManagerTest, BeforeThrowBallDrawsTheFirstSpecialPitchThatHoldsAndNoneInTheTutorial) {
  FixedRandom always(0);
  const struct {
    EGameStyle style;
    bool tutorial;
    bool stealing, wildPitch, passedBall;
    std::vector<EHitResult> results;
  } cases[] = {
      // The user bats: the computer's pitcher throws wild before the catcher can let one pass.
      {EGameStyle::HitBall, false, false, true, false, {EHitResult::WildPitch}},
      {EGameStyle::HitBall, true, false, false, false, {EHitResult::None}},
      // The user pitches: the computer's runner goes, and a steal draws nothing else.
      {EGameStyle::ThrowBall, false, true, false, false,
       {EHitResult::SafeOnSteal, EHitResult::OutOnSteal}},
      {EGameStyle::ThrowBall, true, true, false, false,
       {EHitResult::SafeOnSteal, EHitResult::OutOnSteal}},
  };
  for (const auto& c : cases) {
    Pitch(c.style);
    AppManager::instance->isTutorials = c.tutorial;
    sim->links.random = &always;
    driver->BeforeThrowBall();
    sim->links.random = nullptr;
    const std::string name = std::string(c.style == EGameStyle::HitBall ? "bats" : "pitches") +
                             (c.tutorial ? " in the tutorial" : "");
    EXPECT_EQ(driver->isStealing, c.stealing) << name;
    EXPECT_EQ(driver->flagWildPitch, c.wildPitch) << name;
    EXPECT_EQ(driver->flagPassedBall, c.passedBall) << name;
    EXPECT_FALSE(driver->isHitByPitch) << name;
    EXPECT_NE(std::find(c.results.begin(), c.results.end(), sim->hitResult), c.results.end())
        << name << ": result " << static_cast<int>(sim->hitResult);
  }
}

TEST_F(GameplayManagerTest, EveryPitchFliesAtTheSameArmValueWhateverThePitchersArm) {
  Pitch(EGameStyle::HitBall);
  Pitcher& pitcher = *driver->Field()->Pitcher;
  pitcher.fHorizontalTarget = 2.5f;
  pitcher.fVerticalTarget = 1.5f;
  // A = 500 less the 10 % every arm loses, divided by ten: ((45 - 5) x 0.035 + 0.79) x 90 / 4.
  TrajectoryManager::Path path;
  const float expected = TrajectoryManager::CalculateTrajectory(
      path, Pitcher::GetReleasePosition(), driver->targetBox->CalculateTargetWorldPoint(2.5f, 1.5f),
      pitcher.currentPitch, pitcher.GetCurveMultiplier(), 49.275f);
  for (int arm : {20, 95}) {
    PlayerData row = *pitcher.Data();
    row.ArmRating = arm;
    pitcher.data = &row;
    driver->PitcherThrewBall();
    EXPECT_FLOAT_EQ(driver->targetTime, expected) << "arm " << arm;
    EXPECT_EQ(driver->targetTrajectory.size(), path.size());
    EXPECT_EQ(driver->Field()->Ball->state, Ball::State::FlyingTrajectory);
  }
}

TEST_F(GameplayManagerTest, ASwingIsRefusedAfterBackingAwayAndAMissIsEarlyOnlyShortOfThePlate) {
  Pitch(EGameStyle::HitBall);
  for (bool* flag : {&driver->didBackAway, &driver->didHitByPitch}) {
    *flag = true;
    driver->didSwing = false;
    driver->Hit();
    EXPECT_FALSE(driver->didSwing);
    *flag = false;
  }
  Ball& ball = *driver->Field()->Ball;
  // In the wind-up the ball is still in the pitcher's hand: the swing is over before it comes.
  driver->Hit();
  EXPECT_TRUE(driver->didSwing);
  EXPECT_FALSE(driver->didHit);
  EXPECT_TRUE(driver->isEarly);
  // Once it has crossed the plate the miss is late.
  driver->didSwing = driver->didHit = driver->isEarly = false;
  driver->Field()->Init(EGameStyle::HitBall);
  driver->PitcherThrewBall();
  ASSERT_TRUE(app->StepUntil([&] {
    const sv::Vector3 at = ball.CurrentPosition();
    return at.x < 1 || at.z < 1;
  }, 3));
  app->Step(3);
  driver->Hit();
  EXPECT_TRUE(driver->didSwing);
  EXPECT_FALSE(driver->didHit);
  EXPECT_FALSE(driver->isEarly);
}

TEST_F(GameplayManagerTest, AStealThatMeetsAContactTurnsIntoAHitAndRunTheFieldersRead) {
  Pitch(EGameStyle::HitBall);
  driver->isStealing = true;
  driver->AtBat().StartHitAndRun();
  EXPECT_FALSE(driver->isStealing);
  EXPECT_TRUE(driver->isHitAndRun);
  EXPECT_TRUE(PlayBoard::isHitAndRun);
  // The next pitch starts without it.
  driver->BeforeThrowBall();
  EXPECT_FALSE(PlayBoard::isHitAndRun);
}

}  // namespace
}  // namespace baseball::testing
