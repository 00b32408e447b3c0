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
#include "tests/baseball/play/FixedRandom.h"
#include "tests/baseball/play/MatchFixture.h"

namespace baseball::testing {
namespace {

// Hands out the listed draws in turn, then the last one again and again.
class SequenceRandom final : public RulesRandom {
 public:
  explicit SequenceRandom(std::vector<float> draws) : draws_(std::move(draws)) {}
  float value() override {
    const float v = draws_[std::min(next_, draws_.size() - 1)];
    ++next_;
    return v;
  }
  float Range(float a, float b) override { return a + (b - a) * value(); }
  int Range(int a, int b) override { return b <= a ? a : a + static_cast<int>((b - a - 1) * value()); }

 private:
  std::vector<float> draws_;
  size_t next_ = 0;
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

// The computer batter: he may chase a ball wide of the zone but never meets it, though the
// contact draw would let him; every strike he meets (every chance coming true), the contact a
// tenth of a second on, sent anywhere from just foul of first to just foul of third.
TEST_F(GameplayManagerTest, TheComputerBatterMeetsOnlyStrikesAndSpraysThemOverTheField) {
  Pitch(EGameStyle::ThrowBall);
  sim->fThrowOffset = 0;  // the ring stopped at once: the easiest pitch to hit
  Pitcher& pitcher = *driver->Field()->Pitcher;
  pitcher.fHorizontalTarget = 0.3f;
  pitcher.fVerticalTarget = 2;
  ASSERT_FALSE(pitcher.IsStrike());
  SequenceRandom chase({0.99f, 0});
  sim->links.random = &chase;
  driver->HitInThrow();
  EXPECT_TRUE(driver->didSwing);
  EXPECT_FALSE(driver->didHit) << "a ball outside the zone";
  FixedRandom always(0);
  sim->links.random = &always;
  pitcher.fHorizontalTarget = 2;
  ASSERT_TRUE(pitcher.IsStrike());
  float low = 100, high = -100;
  for (int pitch = 0; pitch < 12; ++pitch) {
    driver->didSwing = driver->didHit = false;
    driver->fDidHitTime = -1;
    driver->HitInThrow();
    ASSERT_TRUE(driver->didHit);
    EXPECT_FLOAT_EQ(driver->fDidHitTime, 0.1f);
    EXPECT_EQ(sim->contactType, BaseballSim::EContactType::GoodContact);
    low = std::min(low, driver->hitAngle);
    high = std::max(high, driver->hitAngle);
  }
  sim->links.random = nullptr;
  EXPECT_GE(low, -2);
  EXPECT_LE(high, 92);
  EXPECT_GT(high - low, 30) << "the hits go all over the field";
}

// A pick-off throw tires the fielding side's pitcher, not the batting side's.
TEST_F(GameplayManagerTest, APickOffTiresTheFieldingSidesPitcher) {
  Pitch(EGameStyle::ThrowBall);
  const int fielding = Game().PitchingTeam()->CurrentPitcherVitality;
  const int batting = Game().HittingTeam()->CurrentPitcherVitality;
  driver->StartPickOff();
  EXPECT_EQ(Game().PitchingTeam()->CurrentPitcherVitality, fielding - 1);
  EXPECT_EQ(Game().HittingTeam()->CurrentPitcherVitality, batting);
}

// A miss is early only while the ball is short of the plate on both lines: one wide of the
// plate toward third, past it along the first-base line, is late.
TEST_F(GameplayManagerTest, AMissPastThePlateOnOneLineIsLate) {
  Pitch(EGameStyle::HitBall);
  Ball& ball = *driver->Field()->Ball;
  driver->Field()->LaunchBall({{8, 1, 4}, {4, 1, 4}, {0.5f, 1, 4}}, 0.5f);
  ASSERT_TRUE(app->StepUntil([&] { return ball.CurrentPosition().x < 0.8f; }, 1));
  driver->Hit();
  ASSERT_FALSE(driver->didHit);
  EXPECT_FALSE(driver->isEarly);
}

// A batter hit by the pitch walks to first once his swing's half second and another 1.4 s
// are over.
TEST_F(GameplayManagerTest, ABatterHitByThePitchWalksAfterAMoment) {
  Pitch(EGameStyle::HitBall);
  Batter& batter = *driver->Field()->Batter;
  const sv::Vector3 box = batter.GetCurrentLocation();
  driver->StartHitByPitch();
  app->StepSeconds(1.7f);
  EXPECT_LT(sv::Vector3::Distance(batter.GetCurrentLocation(), box), 0.2f) << "still down";
  app->StepSeconds(1);
  EXPECT_GT(sv::Vector3::Distance(batter.GetCurrentLocation(), box), 1) << "on his way";
}

// The user's swing against a pitch down the middle, by how long before it reaches the plate
// the swing starts: a window of about 0.18 s sends it fair, earlier it is pulled foul (past
// third for a right-hander, past first for a left-hander), later it goes foul the other way,
// and once the ball is past the bat it is a miss. A contact waits only until the ball reaches
// the bat.
TEST_F(GameplayManagerTest, ASwingTimedAsThePitchComesSendsItFairAndEarlyOrLateOnesFoul) {
  enum Outcome { kPulledFoul, kFair, kLateFoul, kMiss };
  const struct {
    float lead;
    Outcome outcome;
  } cases[] = {{0.30f, kPulledFoul}, {0.22f, kFair}, {0.14f, kFair}, {0.07f, kFair},
               {0.04f, kLateFoul}, {0, kMiss}};
  Ball& ball = *driver->Field()->Ball;
  for (EHandedness hand : {EHandedness::Right, EHandedness::Left}) {
    for (const auto& c : cases) {
      Pitch(EGameStyle::HitBall);
      // He takes his stance on that side of the plate.
      Batter& batter = *driver->Field()->Batter;
      batter.SetHandedness(hand);
      batter.InitPosition(0);
      batter.SetFacing(Player::FacingState::FaceHomePlate, 0);
      app->Step(2);
      driver->didSwing = driver->didHit = driver->didBackAway = false;
      driver->Field()->Pitcher->fHorizontalTarget = 2;
      driver->Field()->Pitcher->fVerticalTarget = 2;
      driver->PitcherThrewBall();
      ASSERT_TRUE(app->StepUntil(
          [&] { return ball.CurrentTime() >= driver->targetTime - c.lead; }, 1));
      driver->Hit();
      const std::string name = std::string(hand == EHandedness::Right ? "right" : "left") +
                               "-hander, " + std::to_string(c.lead) + " s before the plate";
      const bool met = driver->didHit;
      const float contactLead = driver->targetTime - driver->hitBallTime;
      const float angle = driver->hitAngle;
      app->StepSeconds(0.5f);
      ASSERT_EQ(met, c.outcome != kMiss) << name;
      if (c.outcome == kMiss) continue;
      EXPECT_NEAR(contactLead, 0.035f, 0.03f) << name << ": the ball meets the bat at the plate";
      const float toThird = hand == EHandedness::Right ? angle : 90 - angle;
      const Outcome got = toThird > 90 ? kPulledFoul : toThird < 0 ? kLateFoul : kFair;
      EXPECT_EQ(got, c.outcome) << name << ": " << angle << " degrees";
    }
  }
}

// A contact comes when the ball reaches the bat, a few hundredths of a second after the swing.
TEST_F(GameplayManagerTest, TheContactWaitsForTheBallToReachTheBat) {
  Pitch(EGameStyle::HitBall);
  Ball& ball = *driver->Field()->Ball;
  driver->PitcherThrewBall();
  ASSERT_TRUE(app->StepUntil([&] { return ball.CurrentTime() >= driver->targetTime - 0.14f; }, 1));
  driver->Hit();
  ASSERT_TRUE(driver->didHit);
  EXPECT_NEAR(ball.CurrentTime() + driver->fDidHitTime, driver->hitBallTime, 1e-4);
  EXPECT_LT(driver->fDidHitTime, 0.14f);
}

// The set-up before each pitch clears the last pitch's markers from the screen.
TEST_F(GameplayManagerTest, TheSetUpBeforeAPitchClearsTheLastPitchsMarkers) {
  const DialogGame& g = screen->dialogGame;
  const sv::Ref<sv::GameObject> markers[] = {g.spriteSpeedBg, g.spriteBallHit, g.spriteBoxInHit,
                                             g.spriteBall, g.spriteBoxInThrow};
  for (const auto& marker : markers) {
    ASSERT_TRUE(marker);
    marker->SetActive(true);
  }
  driver->Field()->Init(EGameStyle::HitBall);
  for (const auto& marker : markers) EXPECT_FALSE(marker->activeSelf()) << marker->name();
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
