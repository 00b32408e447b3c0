#include <cmath>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "tests/baseball/field/DirectorFixture.h"

namespace baseball::test {
namespace {

using sv::Vector3;
using R = EHitResult;

class GetBallToBase : public DirectorFixture {
 protected:
  void Fielded(R result, P fielder) {
    sim.hitResult = result;
    Fielder(fielder).ForceBallToPlayer(*ball);
    director->StartFieldersAfterGrounderFielded(static_cast<int>(fielder));
  }
  // The base a fielder's order takes the ball to: carried there, or thrown; 0 for neither.
  static int Target(const Player& p) {
    const int s = static_cast<int>(p.State());
    if (p.State() == State::AboutToThrowBallToBase) return p.iBaseToThrowTo;
    if (s >= static_cast<int>(State::RunToFirstBaseWithBall) && s <= static_cast<int>(State::RunHomeWithBall)) {
      return s - static_cast<int>(State::RunToFirstBaseWithBall) + 1;
    }
    return 0;
  }
  bool BallShown() const { return ball->gameObject()->activeSelf(); }
};

TEST_F(GetBallToBase, TheBaseFollowsTheResultTheOutsTheRunnersAndTheHitAndRun) {
  const struct {
    R result;
    bool first, second, third;
    int outs;
    bool hitAndRun;
    P fielder;
    int base;
  } cases[] = {
      {R::GroundOutPossibleDP, true, false, false, 0, false, P::Shortstop, 2},  // the force
      {R::GroundOutPossibleDP, true, false, false, 1, true, P::Shortstop, 1},   // hit and run
      {R::GroundOutPossibleDP, false, true, false, 1, false, P::Shortstop, 1},
      {R::GroundOutPossibleFieldersChoice, true, false, false, 0, false, P::SecondBase, 2},
      {R::GroundOutPossibleDP, false, false, false, 2, false, P::Shortstop, 1},
      {R::GroundOutPossibleDP, true, false, false, 2, true, P::Shortstop, 1},
      {R::GroundOutRunnersAdvance, true, true, true, 0, false, P::Shortstop, 1},
      {R::SacrificeBuntRunnersAdvance, true, false, false, 0, false, P::Pitcher, 1},
      {R::InfieldInGrounderLeadRunnerOut, true, false, true, 0, false, P::SecondBase, 4},
      {R::InfieldInGrounderLeadRunnerOut, true, true, false, 0, false, P::SecondBase, 3},
      {R::InfieldInGrounderLeadRunnerOut, true, false, false, 0, false, P::Shortstop, 2},
      {R::InfieldInGrounderLeadRunnerOut, false, false, false, 0, false, P::Shortstop, 1},
      {R::Single, true, false, false, 0, false, P::Shortstop, 0},
  };
  for (const auto& c : cases) {
    SetBases(c.first, c.second, c.third, c.outs);
    PlayBoard::isHitAndRun = c.hitAndRun;
    director->InitPlayerPositions(EGameStyle::HitBall);
    Fielded(c.result, c.fielder);
    EXPECT_EQ(Target(Fielder(c.fielder)), c.base) << static_cast<int>(c.result) << " outs " << c.outs;
  }
}

TEST_F(GetBallToBase, ANearBaseIsCarriedToAndTheCoverManStops) {
  SetBases(true, false, false);
  PlaceNear(P::Shortstop, 2, 3, {10, 0, 40});
  Fielder(P::SecondBase).CoverBase(2, true, false);
  Fielded(R::GroundOutPossibleDP, P::Shortstop);
  EXPECT_EQ(Fielder(P::Shortstop).State(), State::RunToSecondBaseWithBall);
  EXPECT_EQ(Fielder(P::SecondBase).State(), State::Idle);
  EXPECT_FALSE(BallShown());
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::bFielderTouchingBaseWithBall; }, 3));
  EXPECT_EQ(PlayBoard::iBaseTouchedByFielder, 2);
  // The turn of the double play: the carried ball is shown again as it is thrown on to first.
  director->RestartFieldersWhenBallAtBase(2, static_cast<int>(P::Shortstop));
  EXPECT_EQ(Target(Fielder(P::Shortstop)), 1);
  EXPECT_TRUE(BallShown());
  ASSERT_TRUE(app.StepUntil([] { return PlayBoard::iBaseTouchedByFielder == 1; }, 6));
  EXPECT_TRUE(Fielder(P::FirstBase).HasBall());
}

TEST_F(GetBallToBase, AThrowWaitsForItsReceiverAndTravelsBySpeedOfDistance) {
  struct Case {
    P fielder;
    int base;
    float distance;
    P cover;
    float coverDistance;
    R result;
    float speed, delay;
    State coverState;
  };
  // 10 units, the cover man 4 away (he needs 0.48 s): speed 10 after 0.6 s. A first baseman
  // 30 from first with the pitcher 40 away: the pitcher covers, the throw is planned as from
  // 41 units (speed 20) and, being long, leaves on the toss's own time.
  const Case cases[] = {
      {P::Shortstop, 2, 10, P::SecondBase, 4, R::GroundOutPossibleDP, 10, 0.6f, State::CoverSecondAndCatchThrow},
      {P::FirstBase, 1, 30, P::Pitcher, 40, R::GroundOutRunnersAdvance, 20, 0.42f, State::CoverFirstAndCatchThrow},
  };
  for (const Case& c : cases) {
    SetBases(true, false, false);
    director->InitPlayerPositions(EGameStyle::HitBall);
    PlaceNear(c.fielder, c.base, c.distance, {40, 0, 40});
    PlaceNear(c.cover, c.base, c.coverDistance, {-20, 0, 30});
    sim.hitResult = c.result;
    Fielder(c.fielder).ForceBallToPlayer(*ball);
    director->GetBallToBase(c.base, static_cast<int>(c.fielder), false, 0);
    const Player& thrower = Fielder(c.fielder);
    EXPECT_EQ(thrower.State(), State::AboutToThrowBallToBase);
    EXPECT_FLOAT_EQ(thrower.fSpeedForThrowToBase, c.speed);
    EXPECT_NEAR(thrower.throwDelayTimer, c.delay, 1e-4f);
    EXPECT_EQ(Fielder(c.cover).State(), c.coverState);
  }
}

// Within 5 units of the base the fielder carries the ball even when his cover man is nearer.
TEST_F(GetBallToBase, WithinFiveUnitsTheBallIsCarried) {
  SetBases(true, false, false);
  sim.hitResult = R::GroundOutPossibleDP;
  for (const auto& [fromSecond, carried] : {std::pair{4.0f, true}, std::pair{6.0f, false}}) {
    director->InitPlayerPositions(EGameStyle::HitBall);
    PlaceNear(P::Shortstop, 2, fromSecond, {10, 0, 40});
    PlaceNear(P::SecondBase, 2, 2, {40, 0, 10});
    Fielder(P::Shortstop).ForceBallToPlayer(*ball);
    director->GetBallToBase(2, static_cast<int>(P::Shortstop), false, 0);
    EXPECT_EQ(Fielder(P::Shortstop).State(),
              carried ? State::RunToSecondBaseWithBall : State::AboutToThrowBallToBase)
        << fromSecond << " from second";
  }
}

// A first baseman far off his bag sends the pitcher over when the pitcher is not much farther
// (25 units off and the pitcher within 20 more, or 15 off and within 8 more), and throws to
// him as if from just beyond the pitcher; otherwise he carries the ball himself.
TEST_F(GetBallToBase, AFirstBasemanFarOffHisBagThrowsToThePitcherCoveringFirst) {
  const struct {
    float fielder, pitcher;
    bool covers;
    float speed;  // of the throw to the pitcher
  } cases[] = {{30, 10, true, 10}, {26, 45, true, 20}, {20, 27, true, 20}, {20, 29, false, 0},
               {24, 45, false, 0}};
  sim.hitResult = R::GroundOutRunnersAdvance;
  for (const auto& c : cases) {
    director->InitPlayerPositions(EGameStyle::HitBall);
    PlaceNear(P::FirstBase, 1, c.fielder, {40, 0, 40});
    PlaceNear(P::Pitcher, 1, c.pitcher, {-20, 0, 30});
    Fielder(P::FirstBase).ForceBallToPlayer(*ball);
    director->GetBallToBase(1, static_cast<int>(P::FirstBase), false, 0);
    const Player& thrower = Fielder(P::FirstBase);
    const std::string name = std::to_string(c.fielder) + " off, pitcher " + std::to_string(c.pitcher);
    if (c.covers) {
      EXPECT_EQ(thrower.State(), State::AboutToThrowBallToBase) << name;
      EXPECT_FLOAT_EQ(thrower.fSpeedForThrowToBase, c.speed) << name;
      EXPECT_EQ(Fielder(P::Pitcher).State(), State::CoverFirstAndCatchThrow) << name;
    } else {
      EXPECT_EQ(thrower.State(), State::RunToFirstBaseWithBall) << name;
    }
  }
}

TEST_F(GetBallToBase, ACarryWinsWhenTheFielderIsNearerThanEveryCoverMan) {
  // A first baseman 10 from first, the pitcher 12: he carries it himself.
  PlaceNear(P::FirstBase, 1, 10, {40, 0, 20});
  PlaceNear(P::Pitcher, 1, 12, {10, 0, 10});
  sim.hitResult = R::GroundOutRunnersAdvance;
  Fielder(P::FirstBase).ForceBallToPlayer(*ball);
  director->GetBallToBase(1, static_cast<int>(P::FirstBase), false, 0);
  EXPECT_EQ(Fielder(P::FirstBase).State(), State::RunToFirstBaseWithBall);
  // Standing on the base, only the board changes.
  Fielder(P::Shortstop).InitPosition(FM::BasePositions[2]);
  Fielder(P::Shortstop).ForceBallToPlayer(*ball);
  director->GetBallToBase(2, static_cast<int>(P::Shortstop), false, 0);
  EXPECT_EQ(Fielder(P::Shortstop).State(), State::Idle);
  EXPECT_TRUE(PlayBoard::bFielderTouchingBaseWithBall);
  EXPECT_EQ(PlayBoard::iBaseTouchedByFielder, 2);
  EXPECT_EQ(PlayBoard::iFieldingPlayerWithBall, static_cast<int>(P::Shortstop));
}

TEST_F(GetBallToBase, TheEasiestBaseGetsOneOrderOnly) {
  // Two outs, runners on first and second: a third baseman 19 from third (37 from first)
  // picks between first and third. Third is nearer, but not half as far as first: the ball
  // goes to first, and he throws it there.
  SetBases(true, true, false, 2);
  PlaceNear(P::ThirdBase, 3, 19, {20, 0, 40});
  Fielded(R::GroundOutPossibleDP, P::ThirdBase);
  EXPECT_EQ(Target(Fielder(P::ThirdBase)), 1);
  EXPECT_EQ(Fielder(P::FirstBase).State(), State::CoverFirstAndCatchThrow);
  // Behind third along the line: under 20 units from third he picks between first and third
  // and carries the ball to third, half as far; over 20, between first and second, neither
  // half as far as the other, and he throws to first.
  for (const auto& [fromThird, base] : {std::pair{19.5f, 3}, std::pair{20.5f, 1}}) {
    director->InitPlayerPositions(EGameStyle::HitBall);
    PlaceNear(P::ThirdBase, 3, fromThird, {0.22f, 0, 80});
    Fielded(R::GroundOutPossibleDP, P::ThirdBase);
    EXPECT_EQ(Target(Fielder(P::ThirdBase)), base) << fromThird << " from third";
    EXPECT_EQ(BallShown(), base != 3) << fromThird << " from third";
  }
  app.StepSeconds(1);
  EXPECT_FALSE(Fielder(P::ThirdBase).HasBall()) << "the throw to first has gone";

  // Far from both: first, unless the fielder is the first baseman (then second).
  director->InitPlayerPositions(EGameStyle::HitBall);
  Fielder(P::Shortstop).InitPosition({60, 0, 70});
  EXPECT_EQ(director->EasiestBase(1, 2, static_cast<int>(P::Shortstop)), 1);
  Fielder(P::FirstBase).InitPosition({60, 0, 70});
  EXPECT_EQ(director->EasiestBase(1, 2, static_cast<int>(P::FirstBase)), 2);
  // Much nearer one base than the other: that base.
  Fielder(P::Shortstop).InitPosition({60, 0, -15});
  EXPECT_EQ(director->EasiestBase(2, 1, static_cast<int>(P::Shortstop)), 1);
}

TEST_F(GetBallToBase, TheRunTimeRisesFromRestThenRunsAtTopSpeed) {
  const struct { float distance; bool super; float seconds; } cases[] = {
      {17.5f, true, 1}, {35, true, 1.5f}, {8.75f, true, std::sqrt(0.5f)},
      {50, false, 2.592592f + (50 - 2.592592f * 17.5f) / 35}, {10, false, std::sqrt(20 / 35.0f)}};
  for (const auto& c : cases) {
    Fielder(P::Shortstop).InitPosition({0, 0, 0});
    EXPECT_NEAR(director->GetLongestPossibleTimeForFielderToGetToSpotFromCurrentLocation(
                    static_cast<int>(P::Shortstop), {c.distance, 3, 0}, c.super),
                c.seconds, 1e-4f) << c.distance;
  }
}

TEST_F(GetBallToBase, AFieldersChoiceRelayGoesAtOnceToTheNearerOfPitcherAndFirstBaseman) {
  SetBases(true, false, false, 1);
  sim.hitResult = R::GroundOutPossibleFieldersChoice;
  Fielder(P::SecondBase).InitPosition(FM::BasePositions[2]);
  Fielder(P::SecondBase).ForceBallToPlayer(*ball);
  PlaceNear(P::Pitcher, 1, 3, {10, 0, 10});
  director->RestartFieldersWhenBallAtBase(2, static_cast<int>(P::SecondBase));
  EXPECT_FLOAT_EQ(Fielder(P::SecondBase).fSpeedForThrowToBase, 120);
  EXPECT_EQ(Fielder(P::Pitcher).State(), State::CoverFirstAndCatchThrow);
  EXPECT_EQ(Fielder(P::FirstBase).State(), State::Idle);
  // As near as the first baseman, the pitcher still takes it.
  for (P cover : {P::Pitcher, P::FirstBase}) {
    Fielder(cover).StopWhatYoureDoing();
    PlaceNear(cover, 1, 6, {30, 0, 15});
  }
  Fielder(P::SecondBase).ForceBallToPlayer(*ball);
  director->RestartFieldersWhenBallAtBase(2, static_cast<int>(P::SecondBase));
  EXPECT_EQ(Fielder(P::Pitcher).State(), State::CoverFirstAndCatchThrow);
  EXPECT_EQ(Fielder(P::FirstBase).State(), State::Idle);
  // Two outs, or another base: nothing.
  Fielder(P::Pitcher).StopWhatYoureDoing();
  SetBases(true, false, false, 2);
  Fielder(P::Shortstop).ForceBallToPlayer(*ball);
  director->RestartFieldersWhenBallAtBase(2, static_cast<int>(P::Shortstop));
  director->RestartFieldersWhenBallAtBase(3, static_cast<int>(P::Shortstop));
  EXPECT_EQ(Fielder(P::Shortstop).State(), State::Idle);
}

TEST_F(GetBallToBase, NoFielderOrNoReceiverGivesNoOrder) {
  SetBases(true, true, true);
  sim.hitResult = R::GroundOutPossibleDP;
  director->StartFieldersAfterGrounderFielded(-1);
  director->GetBallToBase(1, 42, false, 0);
  director->RestartFieldersWhenBallAtBase(2, -1);
  EXPECT_EQ(director->GetLongestPossibleTimeForFielderToGetToSpotFromCurrentLocation(-1, {}, true), 0);
  // A forced poor throw to third by the third baseman has no one to take it.
  PlaceNear(P::ThirdBase, 3, 20, {20, 0, 40});
  Fielder(P::ThirdBase).ForceBallToPlayer(*ball);
  director->GetBallToBase(3, static_cast<int>(P::ThirdBase), true, 0);
  EXPECT_EQ(Fielder(P::ThirdBase).State(), State::Idle);
  for (int i = 0; i < FM::kPositionCount; ++i) EXPECT_EQ(director->defendingPlayers[i]->State(), State::Idle) << i;
}

}  // namespace
}  // namespace baseball::test
