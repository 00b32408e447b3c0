/*
 * Checks how a hit result and an incoming angle become a flight: the final angle, the end point,
 * speed and bend, the fielder who plays the ball and the camera flags. The fake field stands
 * behind the engine's link and records what the launch asks for, while the fixture registers the
 * nine fielders whose angles and distances steer the choice. Random ranges are either pinned to a
 * fixed fraction or run over many seeds. Some tests take the whole route through Launch; others
 * call one step directly, such as the nearest-fielder search or the final launch. Engine fields
 * persist between calls, so cases set what they depend on and replace the fake's record.
 */
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "baseball/field/FieldingManager.h"
#include "baseball/field/TrajectoryManager.h"
#include "baseball/match/rules/BattedBallField.h"
#include "baseball/match/rules/FieldGeometry.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {
namespace {

using R = EHitResult;
using sv::Vector3;
using Params = BaseballSim::LaunchBallParams;

using field_geometry::GroundLength;

// Gives a ground point seen from home. Angle 0 runs along x and 90 along z, so fair ground is
// where neither coordinate is negative.
Vector3 AtAngle(float degrees, float distance) {
  return field_geometry::AngleDirection(degrees) * distance;
}

// Draws at a fixed place in every range (0 the low end, 1 the high end), recording each
// range asked for.
class FractionDraws final : public RulesRandom {
 public:
  explicit FractionDraws(float f) : f_(f) {}
  float value() override { return f_; }
  float Range(float a, float b) override {
    ranges.emplace_back(a, b);
    return a + f_ * (b - a);
  }
  // The upper bound of an integer range is exclusive, hence b - 1: a range of 0 to 5 yields 0, 2
  // and 4 for the fractions 0, 0.5 and 1.
  int Range(int a, int b) override {
    return a + static_cast<int>(f_ * static_cast<float>(b - 1 - a));
  }
  std::vector<std::pair<float, float>> ranges;

 private:
  float f_;
};

// The field play of a batted ball: the ballpark's own run directions and track crossings, a
// wall 100 units out along every angle, and a record of what the launch asked for.
class FakeBattedBall final : public BattedBallField {
 public:
  // One recorded launch, with speed and bend exactly as the engine passed them. The speed arrives
  // at a quarter of the nominal one.
  struct Launch {
    Vector3 start, end;
    float speed, bend;
  };
  // The ball starts away from home and above the ground, so a flight measured from the origin, or
  // a height added to the ball's own, would show.
  Vector3 ball{0.4f, 1.0f, 0.4f};
  Vector3 velocity;
  bool nearHome = true;
  std::vector<Launch> launches;
  // Here and in the three indices below, -1 means that the engine named nobody.
  int grounderFielder = -1;
  // Empty means the engine did not call the setter, which differs from a call with false.
  std::optional<bool> singleIsGrounder;
  Vector3 hardGrounderDirection;
  int feigner = -1;
  int primaryForHomeRun = -1;
  int secondaryForHomeRun = -1;
  std::optional<float> yaw;
  bool bunt = false;
  bool freeze = false;

  Vector3 BallPosition() const override { return ball; }
  Vector3 BallVelocity() const override { return velocity; }
  bool IsLandingPositionVeryCloseToHomePlate() const override { return nearHome; }
  Vector3 GetWallPosAndHeight(float angle) const override { return AtAngle(angle, 100); }
  // Passes through to the real calculation, so grounder and fielder paths cross as they do in the
  // game.
  Vector3 Calculate2DIntersectionPoint(const Vector3& b, const Vector3& u, const Vector3& p,
                                       const Vector3& w) const override {
    return TrajectoryManager::Calculate2DIntersectionPoint(b, u, p, w);
  }
  void LaunchBallAfterHit(const Vector3& s, const Vector3& e, float speed, float bend) override {
    launches.push_back({s, e, speed, bend});
  }
  void SetFielderForGroundBall(int i) override { grounderFielder = i; }
  void SetSingleTypeIsGrounder(bool g) override { singleIsGrounder = g; }
  void SetFielderDirectionForHardGrounder(const Vector3& p) override {
    // The real function leaves its answer in a static field. Copying it keeps the value with this
    // fake, and a fresh fake starts without it.
    FieldingManager::SetFielderDirectionForHardGrounder(p);
    hardGrounderDirection = FieldingManager::v3FielderDirectionForHardGrounder;
  }
  Vector3 FielderDirectionForHardGrounder() const override { return hardGrounderDirection; }
  void SetFielderDirectionForInfielderFeigningCatch(const Vector3&) override {}
  void SetInfielderToFeignAtOutfieldSingle(int i, float) override { feigner = i; }
  void SetFielderToPursueHomeRunOrExtraBaseHit(int i) override { primaryForHomeRun = i; }
  void SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(int i) override {
    secondaryForHomeRun = i;
  }
  void SetAngleDouble(float y) override { yaw = y; }
  void SetCameraBunt() override { bunt = true; }
  void SetCameraFreeze() override { freeze = true; }
};

// The rules engine with the ballpark's straight-away alignment registered.
class BattedBallTest : public RulesTest {
 protected:
  BattedBallTest() {
    // The engine keeps the address of this member. Tests assign a new fake into it rather than
    // replacing the object, so the link stays valid.
    sim.links.battedBall = &ball;
    const auto& alignment = FieldingManager::TeamDefensePositions[0];
    // Must come before any launch: the fielder searches read the angles and distances stored here.
    for (int i = 0; i < 9; ++i) sim.InitAngleAndDistanceFromHomeToFielder(i, alignment[i]);
  }
  // Launches the result from the angle with every range drawn at the fraction.
  void Launch(R result, float angle, float f) {
    FractionDraws fixed(f);
    // The pinned draws live on this function's stack, so the link goes back to the scripted draws
    // before returning.
    sim.links.random = &fixed;
    sim.hitResult = result;
    sim.DetermineHitBallPhysicsFromHitResultThenLaunchBall(angle);
    sim.links.random = &draws;
  }
  // Moves a fielder in the engine's tables, overriding the alignment from the constructor for this
  // test.
  void Place(int fielder, float angle, float distance) {
    sim.InitAngleAndDistanceFromHomeToFielder(fielder, AtAngle(angle, distance));
  }

  FakeBattedBall ball;
};

// In fair ground and from 8 degrees outside it, the angle spreads by 8 to each side. Closer to a
// foul line on the outside, the range is fixed instead: both -7.9 and -0.1 land in -5 to 3, and
// 90.1 and 97.9 in 87 to 95. The cases sit on both sides of each edge.
TEST_F(BattedBallTest, TheIncomingAngleSpreadsByItsBand) {
  struct Case {
    float angle, low, high;
  } cases[] = {{0, -8, 8}, {-8, -16, 0}, {-7.9f, -5, 3}, {-0.1f, -5, 3},
               {90, 82, 98}, {90.1f, 87, 95}, {97.9f, 87, 95}, {98, 90, 106}};
  for (const Case& c : cases) {
    // A result without a flight shows the spread alone: it launches nothing.
    Launch(R::None, c.angle, 0.0f);
    // Fractions 0 and 1 return the two ends of the range, so two launches measure the whole band.
    EXPECT_NEAR(sim.fFinalHitAngleUsed, c.low, 1e-4) << c.angle;
    Launch(R::None, c.angle, 1.0f);
    EXPECT_NEAR(sim.fFinalHitAngleUsed, c.high, 1e-4) << c.angle;
  }
  EXPECT_TRUE(ball.launches.empty());
  // The missing flight is reported in the log, not passed over silently.
  EXPECT_NE(sv::Debug::Lines().back().text.find("has no flight"), std::string::npos);
}

// Every result's flight, over many seeds: from the ball's position, at its height, its
// distance and its nominal speed (slowed flights only bounded above), with its camera flag.
TEST_F(BattedBallTest, EachResultFliesWithinItsRanges) {
  // Distances run along the ground and speeds are nominal, four times what is launched. A minimum
  // speed of 0 marks flights that may be slowed for a fielder. The pop-outs derive their bounds
  // from distance over flight time: 7 in one second up to 13 in 0.7 seconds, about 18.6.
  struct Row {
    R result;
    float height, dMin, dMax, speedMin, speedMax;
    bool bunt, freeze, popOut;
  };
  const Row rows[] = {
      {R::HomeRun, 0, 100, 110, 95, 120, false, false, false},
      {R::Double, 0, 72, 75, 95, 120, false, false, false},
      {R::Single, 0, 7, 45, 0, 140, false, false, false},
      {R::Popout, 3.5f, 7, 13, 7, 13 / 0.7f, true, false, true},
      {R::Lineout, 2, 27.9f, 39.4f, 0, 90, false, false, false},
      {R::FlyOutRunnerOnThirdTags, 2, 87.75f, 97.75f, 80, 90, false, false, false},
      {R::FlyOut, 2, 60, 70, 80, 90, false, false, false},
      {R::ErrorOneBaseOnFlyBall, 2, 60, 70, 80, 90, false, false, false},
      {R::GroundOutPossibleDP, 0, 12, 13, 90, 90, false, false, false},
      {R::ErrorOneBaseOnGrounderField, 0, 12, 13, 90, 90, false, false, false},
      {R::GroundOutPossibleFieldersChoice, 0, 30 / 3.5f, 35 / 3.5f, 65, 90, false, false, false},
      {R::GroundOutRunnersAdvance, 0, 8, 9, 0, 80, false, false, false},
      {R::BuntPopout, 2, 11, 15, 11 / 0.7f, 15 / 0.5f, true, false, true},
      {R::FoulBunt, 0, 8, 15, 10, 38, false, true, false},
      {R::SingleOnBunt, 0, 5, 6, 15, 20, true, false, false},
      {R::InfieldSingle, 0, 5, 6, 15, 20, true, false, false},
      {R::SacrificeBuntRunnersAdvance, 0, 2, 5, 0, 28, true, false, false},
      {R::InfieldInGrounderLeadRunnerOut, 0, 3, 5, 30, 40, false, false, false},
      {R::HitByPitch, 0, 1, 2, 7, 7, false, false, false},
      {R::InfieldSingleInHole, 0, 12 / 3.5f, 15 / 3.5f, 60, 70, false, false, false},
  };
  // The engine's own generator replaces the scripted draws; since it is seeded below, a failing
  // seed can be repeated.
  sim.links.random = &EngineRandom::Shared();
  for (const Row& row : rows) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      sv::Random::InitState(seed);
      // A fresh record makes the first launch that of this seed.
      ball = FakeBattedBall();
      sim.bBallPopOut = false;
      sim.hitResult = row.result;
      // The incoming angle also reaches 5 degrees beyond each foul line, so both kinds of spread
      // are exercised.
      sim.DetermineHitBallPhysicsFromHitResultThenLaunchBall(sv::Random::Range(-5.0f, 95.0f));
      ASSERT_EQ(ball.launches.size(), 1u) << static_cast<int>(row.result);
      const FakeBattedBall::Launch& launch = ball.launches[0];
      // Measured from the ball and not from home, as the start point is off the origin.
      const float distance = GroundLength(launch.end - launch.start);
      const float nominal = launch.speed * 4;
      SCOPED_TRACE(::testing::Message() << "result " << static_cast<int>(row.result) << " seed "
                                      << seed);
      EXPECT_EQ(launch.start, ball.ball);
      EXPECT_FLOAT_EQ(launch.end.y, row.height);
      EXPECT_GE(distance, row.dMin - 1e-3f);
      EXPECT_LE(distance, row.dMax + 1e-3f);
      EXPECT_GE(nominal, row.speedMin - 1e-2f);
      EXPECT_LE(nominal, row.speedMax + 1e-2f);
      EXPECT_EQ(ball.bunt, row.bunt);
      EXPECT_EQ(ball.freeze, row.freeze);
      EXPECT_EQ(sim.bBallPopOut, row.popOut);
      // The launch must leave the result as it was, because the play is booked from it later.
      EXPECT_EQ(sim.hitResult, row.result);
    }
  }
}

// Both launches get the same angle and the same draws, so their end points and speeds can be
// compared exactly. At 0.3 the draws are off centre, which lets a difference in the ranges show.
TEST_F(BattedBallTest, ErrorsFlyExactlyLikeTheOutTheyResemble) {
  const std::pair<R, R> pairs[] = {{R::ErrorOneBaseOnGrounderField, R::GroundOutPossibleDP},
                                   {R::ErrorOneBaseOnFlyBall, R::FlyOut}};
  for (const auto& [error, out] : pairs) {
    Launch(error, 30, 0.3f);
    Launch(out, 30, 0.3f);
    ASSERT_EQ(ball.launches.size(), 2u);
    EXPECT_EQ(ball.launches[0].end, ball.launches[1].end);
    EXPECT_EQ(ball.launches[0].speed, ball.launches[1].speed);
    ball.launches.clear();
  }
}

// A double is steered by its angle: 29.9 goes to 12 with a yaw of 40, while 30 goes to 37 with a
// yaw of 20, and the far side mirrors this at 59 and 60. The double at 0 keeps its angle and sets
// no yaw. The primary outfielder is chosen by the final angle, and the secondary is his neighbour
// on the ball's side, so the home run at 45 adds 8 and the one at 46 adds 6.
TEST_F(BattedBallTest, ExtraBaseHitsNameTheOutfieldersAndDoublesFindTheGaps) {
  // f = 0.5 spreads by 0, so the angle arrives as given.
  struct Case {
    R result;
    float angle, finalAngle;
    std::optional<float> yaw;
    int primary, secondary;
  } cases[] = {
      {R::Double, 30, 37, 20.0f, 7, 8},  {R::Double, 29.9f, 12, 40.0f, 8, 7},
      {R::Double, 59, 52, -20.0f, 7, 6}, {R::Double, 60, 77, -40.0f, 6, 7},
      {R::Double, 0, 0, std::nullopt, 8, 7}, {R::HomeRun, 45, 45, std::nullopt, 7, 8},
      {R::HomeRun, 46, 46, std::nullopt, 7, 6},
  };
  for (const Case& c : cases) {
    ball = FakeBattedBall();
    Launch(c.result, c.angle, 0.5f);
    EXPECT_FLOAT_EQ(sim.fFinalHitAngleUsed, c.finalAngle) << c.angle;
    EXPECT_EQ(ball.yaw, c.yaw) << c.angle;
    EXPECT_EQ(ball.primaryForHomeRun, c.primary) << c.angle;
    EXPECT_EQ(ball.secondaryForHomeRun, c.secondary) << c.angle;
  }
}

TEST_F(BattedBallTest, InfieldRollersNameTheFielderWhoPlaysThem) {
  // The hole lies just past the middle between fielders 4 and 5, slightly nearer to 5, who is
  // expected to play it.
  const float hole = 0.49f * sim.afAngleFromHomeToFielders[4] +
                     0.51f * sim.afAngleFromHomeToFielders[5];
  struct Case {
    R result;
    float angle, f;
    bool runnerOnThird;
    int fielder;
    float finalAngle;
    bool bunt;
  } cases[] = {
      {R::SacrificeBuntRunnersAdvance, 60, 0, false, 0, 55, true},
      {R::InfieldInGrounderLeadRunnerOut, 10, 0, false, 0, 42, false},
      {R::InfieldInGrounderLeadRunnerOut, 10, 1, true, 0, 48, true},
      {R::HitByPitch, 45, 0, false, 0, 42, false},
      {R::SingleOnBunt, 60, 0, false, 5, 70, true},
      {R::SingleOnBunt, 20, 1, false, 2, 10, true},
      {R::InfieldSingleInHole, 10, 0.5f, false, 5, hole, false},
  };
  for (const Case& c : cases) {
    ball = FakeBattedBall();
    // A runner on third switches the infield-in grounder to the bunt camera; the row without him
    // leaves it off.
    Bases(-1, -1, c.runnerOnThird ? 8002 : -1);
    Launch(c.result, c.angle, c.f);
    SCOPED_TRACE(static_cast<int>(c.result));
    EXPECT_EQ(ball.grounderFielder, c.fielder);
    // The fielder's direction is his position turned by a quarter, at length 1: someone at (3, 0,
    // 4) would face (-0.8, 0, 0.6).
    EXPECT_EQ(ball.hardGrounderDirection,
              (Vector3(-sim.av3InitialLocationOfFielders[c.fielder].z, 0,
                       sim.av3InitialLocationOfFielders[c.fielder].x))
                  .normalized());
    EXPECT_NEAR(sim.fFinalHitAngleUsed, c.finalAngle, 1e-4);
    EXPECT_EQ(ball.bunt, c.bunt);
  }
}

TEST_F(BattedBallTest, GroundersTurnTowardALateFielderAndSlowForHim) {
  // Everyone far off at 10 degrees but the shortstop, eight units out at 30 degrees.
  for (int i = 0; i < 9; ++i) Place(i, 10, 60);
  Place(5, 30, 8);
  // Up the middle (banded to 45) the shortstop runs across and is late twice: the ball goes
  // halfway toward him, then straight at him.
  Launch(R::GroundOutPossibleFieldersChoice, 44, 0.5f);
  EXPECT_EQ(ball.grounderFielder, 5);
  // The first correction takes 45 to 37.5 and the second, as he is still late, to 30, his own
  // angle.
  EXPECT_FLOAT_EQ(sim.fFinalHitAngleUsed, 30);
  // The runners-advance grounder keeps its lane and slows to the shortstop's pace instead.
  ball = FakeBattedBall();
  Launch(R::GroundOutRunnersAdvance, 45, 0.5f);
  // He runs at right angles to his line from home, meeting the ball 8.28 units out after covering
  // 2.14. That takes about 0.394 seconds, so the ball is slowed to a nominal 21, launched as 5.25.
  const float spot = 8 / std::cos(15 * 3.14159265f / 180);
  const float run = std::sqrt(2 * 8 * std::tan(15 * 3.14159265f / 180) / 13.5f) * 0.7f;
  EXPECT_FLOAT_EQ(sim.fFinalHitAngleUsed, 45);
  ASSERT_EQ(ball.launches.size(), 1u);
  EXPECT_NEAR(ball.launches[0].speed, spot / run * 0.25f, 1e-3);
  // A fielder standing on the ball's line is in time: nothing changes.
  ball = FakeBattedBall();
  Place(5, 45, 8);
  Launch(R::GroundOutPossibleFieldersChoice, 44, 0.5f);
  EXPECT_FLOAT_EQ(sim.fFinalHitAngleUsed, 45);
  EXPECT_NEAR(ball.launches[0].speed, 87.5f * 0.25f, 1e-3);
}

// A ball up to a few degrees beside an infielder is moved to 10 degrees from him on the side it
// was already on, while one exactly on his line stays. Outside the foul lines the shift stops at
// -5 and 95.
TEST_F(BattedBallTest, ShortSinglesPassTenDegreesFromTheFeigningInfielder) {
  const float second = sim.afAngleFromHomeToFielders[3];
  struct Case {
    float angle, expected;
  } cases[] = {{second, second}, {second + 4, second + 10}, {second - 4, second - 10},
               {-2, -5}, {91, 95}};
  for (const Case& c : cases) {
    // The lowest draw in each range selects the short kind of single.
    FractionDraws shortOne(0.0f);
    sim.links.random = &shortOne;
    ball = FakeBattedBall();
    Params p;
    p.fHitAngle = c.angle;
    // Called directly, so the angle is not spread first and arrives exactly as the case gives it.
    sim.DetermineHitBallPhysics_Single(p);
    EXPECT_FLOAT_EQ(p.fHitAngle, c.expected) << c.angle;
    EXPECT_EQ(ball.singleIsGrounder, false);
    // An outfielder, index 6 or higher, plays the ball while an infielder, 2 to 5, feigns the
    // catch.
    EXPECT_GE(ball.grounderFielder, 6);
    EXPECT_GE(ball.feigner, 2);
    EXPECT_LE(ball.feigner, 5);
  }
}

TEST_F(BattedBallTest, NearestFielderScansInOrderAndKeepsTheLowerIndexOnTies) {
  for (int i = 0; i < 9; ++i) Place(i, 10.0f * static_cast<float>(i), 20);
  Place(3, 40, 20);
  Place(4, 40, 20);  // tied with the second baseman
  EXPECT_EQ(sim.FindNearestLegalFielderForHitAngle(41, true, true, true), 3);
  // The catcher stands at 10 degrees, nearest to 12, but is skipped, so fielder 2 at 20 wins over
  // the pitcher at 0.
  EXPECT_EQ(sim.FindNearestLegalFielderForHitAngle(12, true, true, true), 2);
  // The flags admit the pitcher, the infielders and the outfielders in that order; with none
  // admitted the answer is -1.
  EXPECT_EQ(sim.FindNearestLegalFielderForHitAngle(10, false, false, true), 6);
  EXPECT_EQ(sim.FindNearestLegalFielderForHitAngle(10, false, false, false), -1);
  // The catcher is never chosen by angle, even right on his line.
  EXPECT_EQ(sim.FindNearestLegalFielderForHitAngle(10, true, false, false), 0);
  // By target the catcher comes first and keeps a tie with the pitcher.
  Place(0, 0, 0);
  Place(1, 0, 0);
  EXPECT_EQ(sim.FindNearestLegalFielderForHitTarget(Vector3(1, 5, 1), true, true, true, true), 1);
  EXPECT_EQ(sim.FindNearestLegalFielderForHitTarget(Vector3(1, 5, 1), false, true, true, true), 0);
  EXPECT_EQ(sim.FindNearestLegalFielderForHitTarget(Vector3(1, 5, 1), false, false, false, false),
            -1);
}

// A run accelerates at 13.5 and then holds 35, and the total is scaled by 0.7. Top speed is
// reached after 2.59 seconds and 45.37 units, so 55.37 adds 10 / 35 seconds. The fast variant
// counts 0.8 seconds for the first 14 units, which makes 24 units about 0.76 seconds.
TEST_F(BattedBallTest, RoughRunTimeAcceleratesThenRunsAtTopSpeed) {
  Place(0, 0, 0);
  EXPECT_FLOAT_EQ(sim.afAngleFromHomeToFielders[0], 90);  // x exactly 0
  struct Case {
    float d;
    bool superFast;
    float expected;
  } cases[] = {{13.9f, true, std::sqrt(2 * 13.9f / 13.5f) * 0.7f},
               {14, true, 0.8f * 0.7f},
               {24, true, (0.8f + 10 / 35.0f) * 0.7f},
               {10, false, std::sqrt(20 / 13.5f) * 0.7f},
               {55.37036f, false, (2.592592f + 10 / 35.0f) * 0.7f}};
  for (const Case& c : cases) {
    // The spot's height is ignored.
    EXPECT_NEAR(sim.GetRoughMinimumTimeNeededForFielderToGetToSpot(0, Vector3(c.d, 7, 0),
                                                                   c.superFast),
                c.expected, 1e-4)
        << c.d;
  }
}

// The bend grows with the offset from 45 degrees and with speed: 80 degrees at 60 a second gives
// 35 / 70 x 2 = 1, and 10 degrees at 90 a second gives -1.65. Flights under 50 units stay
// straight. At 225 the offset of 180 wraps to -180, although the camera angle remains 225.
TEST_F(BattedBallTest, LaunchBendsLongFlightsAndAimsTheCamera) {
  struct Case {
    float angle, distance, time;
    Vector3 start;
    float bend, camera;
  } cases[] = {
      {80, 49.9f, 1, {}, 0, 80},                                   // short: never bends
      {80, 60, 1, {}, 35.0f / 70 * 2, 80},                          // 60 a second
      {10, 90, 1, {}, -35.0f / 70 * 3 * 1.1f, 10},                  // fast: 10 % more
      {350, 60, 1, {}, -55.0f / 70 * 2, -10},                       // wraps to -10
      {135, 60, 1, {}, 90.0f / 70 * 2, 135},
      {225, 60, 1, {}, -180.0f / 70 * 2, 225},
  };
  for (const Case& c : cases) {
    ball = FakeBattedBall();
    Params p;
    p.fDistance = c.distance;
    p.fTime = c.time;
    p.fHeight = 2;
    p.v3BallStartPos = c.start;
    // The launch reads the angle from this field, not from the parameters, so it has to be set
    // before the call.
    sim.fFinalHitAngleUsed = c.angle;
    sim.DoLaunchBall(p);
    ASSERT_EQ(ball.launches.size(), 1u);
    const FakeBattedBall::Launch& l = ball.launches[0];
    EXPECT_NEAR(GroundLength(l.end - l.start), c.distance, 1e-3) << c.angle;
    EXPECT_FLOAT_EQ(l.end.y, 2);
    EXPECT_NEAR(l.bend, c.bend, 1e-4) << c.angle;
    EXPECT_NEAR(l.speed, c.distance / c.time * 0.25f, 1e-4) << c.angle;
    EXPECT_NEAR(sim.fCameraRelativeHitAngle, c.camera, 1e-3) << c.angle;
  }
}

// The first row reaches x 25 after six seconds, where z is 0.5 - 6 = -5.5, so a fair call turns
// foul. The two calls are judged separately: at 30 degrees with velocity (-1, 0, 4) the fair call
// looks at x, which ends at -5.5, while the foul call looks at z one second on, which is 5, and
// both are overridden.
TEST_F(BattedBallTest, GroundersNextToHomeAreJudgedByWhereTheyRoll) {
  struct Case {
    float finalAngle;
    Vector3 position, velocity;
    bool nearHome, fairToFoul, foulToFair;
  } cases[] = {
      // Split at 25 for the fair call: follow x out to 25.
      {10, {1, 0, 0.5f}, {4, 0, -1}, true, true, false},
      {10, {1, 0, 0.5f}, {4, 0, 1}, true, false, true},
      // Rolling back toward the plate: one second on.
      {10, {1, 0, 0.5f}, {-1, 0, -1}, true, true, false},
      // From 25 (fair) and 45 (foul) on, follow z out to 25; below 45 the foul call still
      // follows x, one second on.
      {30, {0.5f, 0, 1}, {-1, 0, 4}, true, true, true},
      {30, {0.5f, 0, 1}, {1, 0, 4}, true, false, true},
      {20, {0.5f, 0, 1}, {-1, 0, 4}, true, false, true},
      // Away from the plate nothing is overridden.
      {10, {1, 0, 0.5f}, {4, 0, -1}, false, false, false},
  };
  for (const Case& c : cases) {
    sim.fFinalHitAngleUsed = c.finalAngle;
    ball.ball = c.position;
    ball.velocity = c.velocity;
    ball.nearHome = c.nearHome;
    EXPECT_EQ(sim.ShouldWeOverrideAFairLandingSpotOnAGrounder(), c.fairToFoul) << c.finalAngle;
    EXPECT_EQ(sim.ShouldWeOverrideAFoulLandingSpotOnAGrounder(), c.foulToFair) << c.finalAngle;
  }
}

TEST_F(BattedBallTest, TheRulesAsTheMatchStatesReachThem) {
  // The match states see the engine through this interface. Both names refer to one object, so the
  // effects can be read from the engine's own fields.
  MatchRules& rules = sim;
  sim.bBallPopOut = sim.bBallPulled = true;
  rules.ClearBattedBallFlags();
  EXPECT_FALSE(sim.bBallPopOut);
  EXPECT_FALSE(sim.bBallPulled);
  rules.ForceHitResultToWalk();
  EXPECT_EQ(rules.CurrentHitResult(), R::Walk);
  rules.ForceHitResultToStrikeout();
  EXPECT_EQ(sim.hitResult, R::Strikeout);
}

}  // namespace
}  // namespace baseball::testing
