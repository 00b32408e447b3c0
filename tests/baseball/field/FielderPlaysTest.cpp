/*
 * Checks which order each defender gets when a play starts: a batted ball, a steal, a pick-off or
 * a try for an extra base. A test sets the bases, launches the ball and sets the result in sim,
 * then makes one call on the director and reads the fielders' states at once, without letting time
 * pass. The fielders chosen for grounders, extra-base hits and feints are static in
 * FieldingManager, so they outlast a case and must be set before the director's call that reads
 * them.
 */
#include <map>

#include "baseball/field/Batter.h"
#include "tests/baseball/field/DirectorFixture.h"

namespace baseball::test {
namespace {

using sv::Vector3;
using R = EHitResult;

// Adds to the director's fixture a ball hit from the plate and a way to read the coverage back as
// a table from base to fielder.
class FielderPlays : public DirectorFixture {
 protected:
  // A batted ball from the plate that comes down at `landing`.
  void HitTo(const Vector3& landing, float seconds = 3) { Fly({0, 1, 0}, landing, seconds); }
  // The base each fielder runs to cover (0 for none), by DefensePosition.
  std::map<int, int> Covers() const {
    // Keyed by base, so if two fielders ran to the same base the one with the higher index would
    // be kept. A base nobody covers has no entry.
    std::map<int, int> covers;
    for (int i = 0; i < FM::kPositionCount; ++i) {
      const Player& p = *director->defendingPlayers[i];
      // Only the plain CoverBase order counts. A fielder told to cover a base and catch a throw is
      // in another state, such as CoverSecondAndCatchThrow, and does not show up here.
      if (p.State() != State::CoverBase) continue;
      for (int base = 1; base <= 4; ++base) {
        // The goal is compared with the fielders' own base positions, so a cover order that aimed
        // anywhere else would read as an uncovered base.
        if (p.goalPos == FM::FielderBasePositions[base]) covers[base] = i;
      }
    }
    return covers;
  }
  static int I(P p) { return static_cast<int>(p); }
};

TEST_F(FielderPlays, EachHitResultSendsItsFieldersOnTheirOrders) {
  // These choices hold for the whole table, and each result reads the ones it needs: a Double
  // sends CenterField and LeftField, a Single makes SecondBase feint, and the grounders go to
  // Shortstop.
  FM::SetFielderForGroundBall(I(P::Shortstop));
  FM::SetFielderToPursueHomeRunOrExtraBaseHit(I(P::CenterField));
  FM::SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(I(P::LeftField));
  FM::SetInfielderToFeignAtOutfieldSingle(I(P::SecondBase), 0.8f);
  const struct { R result; P fielder; State state; } cases[] = {
      {R::HomeRun, P::CenterField, State::PursueHomeRun},
      {R::Double, P::CenterField, State::PursueExtraBaseHit},
      {R::Double, P::LeftField, State::SecondaryPursueExtraBaseHit},
      {R::Single, P::SecondBase, State::InfielderFeignSingleForAShortTime},
      {R::Popout, P::CenterField, State::CatchingBall},
      {R::Lineout, P::CenterField, State::CatchingBall},
      {R::BuntPopout, P::CenterField, State::CatchingBall},
      {R::FlyOut, P::CenterField, State::CatchingBall},
      {R::FlyOutRunnerOnThirdTags, P::RightField, State::GoToRelayLocation},
      {R::GroundOutPossibleDP, P::Shortstop, State::FieldHardGrounder},
      {R::GroundOutPossibleFieldersChoice, P::Shortstop, State::FieldHardGrounder},
      {R::InfieldInGrounderLeadRunnerOut, P::Shortstop, State::FieldHardGrounder},
      {R::ErrorOneBaseOnFlyBall, P::CenterField, State::ErrorFlyBall},
      {R::SingleOnBunt, P::Shortstop, State::FieldSofterGrounderPoorly},
      {R::InfieldSingle, P::Shortstop, State::FieldSofterGrounderPoorly},
      {R::InfieldSingleInHole, P::Shortstop, State::FieldSofterGrounder},
      {R::Walk, P::CenterField, State::Idle},
  };
  for (const auto& c : cases) {
    director->InitPlayerPositions(EGameStyle::HitBall);
    // Clears the orders of the case before. Without this the Walk row, which expects Idle, could
    // see the state left by the error or fly-ball rows.
    for (const auto& p : director->defendingPlayers) p->StopWhatYoureDoing();
    // The landing has x a little above z, so it lies on the first-base side of centre. The tagging
    // fly out accordingly expects RightField, not LeftField, to go to the relay spot.
    HitTo({52, 0, 50});
    // The result has to be in place before the director's call, which picks the orders by it.
    sim.hitResult = c.result;
    director->StartFieldersAfterBallHit();
    EXPECT_EQ(Fielder(c.fielder).State(), c.state) << static_cast<int>(c.result);
  }
}

TEST_F(FielderPlays, TheBasesAreCoveredByWhoPlaysTheBallTheAlignmentAndTheLandingSide) {
  const int none = -1;
  // Whoever plays the ball is excluded, and the rest share the bases. With the first baseman out
  // the pitcher takes first. For balls to the outfield in the straight alignment the landing side
  // decides second base: {40, 0, 30} has x above z and brings the shortstop, {30, 0, 40} brings
  // the second baseman. In the shift for a lefty, third stays empty when the third baseman plays
  // the ball.
  const struct {
    P excluded;
    DefenseType alignment;
    Vector3 landing;
    int first, second, third, home;
  } cases[] = {
      {P::FirstBase, DefenseType::Straightaway, {30, 0, 5}, I(P::Pitcher), I(P::Shortstop), I(P::ThirdBase), I(P::Catcher)},
      {P::Shortstop, DefenseType::Straightaway, {20, 0, 35}, I(P::FirstBase), I(P::SecondBase), I(P::ThirdBase), I(P::Catcher)},
      {P::Shortstop, DefenseType::ShiftForLefty, {20, 0, 35}, I(P::FirstBase), I(P::SecondBase), I(P::ThirdBase), I(P::Catcher)},
      {P::ThirdBase, DefenseType::ShiftForLefty, {5, 0, 30}, I(P::FirstBase), I(P::Shortstop), none, I(P::Catcher)},
      {P::SecondBase, DefenseType::ShiftForRighty, {35, 0, 20}, I(P::FirstBase), I(P::Shortstop), I(P::ThirdBase), I(P::Catcher)},
      {P::LeftField, DefenseType::ShiftForRighty, {20, 0, 70}, I(P::FirstBase), I(P::SecondBase), I(P::ThirdBase), I(P::Catcher)},
      {P::CenterField, DefenseType::Straightaway, {40, 0, 30}, I(P::FirstBase), I(P::Shortstop), I(P::ThirdBase), I(P::Catcher)},
      {P::CenterField, DefenseType::Straightaway, {30, 0, 40}, I(P::FirstBase), I(P::SecondBase), I(P::ThirdBase), I(P::Catcher)},
      {P::RightField, DefenseType::Straightaway, {70, 0, 20}, I(P::FirstBase), I(P::Shortstop), I(P::ThirdBase), I(P::Catcher)},
      // The catcher's pop-up: the pitcher drifts home very slowly.
      {P::Catcher, DefenseType::Straightaway, {-2, 0, 4}, I(P::FirstBase), I(P::SecondBase), I(P::ThirdBase), I(P::Pitcher)},
  };
  for (const auto& c : cases) {
    director->InitPlayerPositions(EGameStyle::HitBall);
    for (const auto& p : director->defendingPlayers) p->StopWhatYoureDoing();
    director->defenseTypeInfield = c.alignment;
    HitTo(c.landing);
    director->CoverAllBases(I(c.excluded), false);
    const auto covers = Covers();
    const int expected[] = {c.first, c.second, c.third, c.home};
    for (int base = 1; base <= 4; ++base) {
      const auto found = covers.find(base);
      // A missing entry is turned into -1 to match the table's none, and base - 1 is the index
      // because bases count from 1 and the array from 0.
      EXPECT_EQ(found == covers.end() ? none : found->second, expected[base - 1])
          << "excluded " << I(c.excluded) << " base " << base;
    }
    // The man playing the ball gets no order from the coverage; his own order comes separately.
    EXPECT_EQ(Fielder(c.excluded).State(), State::Idle);
  }
  // Reads what the last case left behind, so the catcher's row has to stay last in the table.
  EXPECT_FLOAT_EQ(Fielder(P::Pitcher).goalSpeed, 6);  // very slowly
}

TEST_F(FielderPlays, TheRelayManIsTheNearestInfielderStillIdleAfterTheCoverage) {
  // A double into the left-centre gap: first, second and third are covered, so the shortstop
  // feints for 1.5 s and becomes the relay man.
  FM::SetFielderToPursueHomeRunOrExtraBaseHit(I(P::CenterField));
  FM::SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(I(P::LeftField));
  HitTo({40, 0, 75});
  sim.hitResult = R::Double;
  director->StartFieldersAfterBallHit();
  // The landing has z above x, so the second baseman covers second and the shortstop is left free
  // for the relay.
  EXPECT_EQ(Covers().at(2), I(P::SecondBase));
  EXPECT_EQ(Fielder(P::Shortstop).State(), State::InfielderFeignSingleForAShortTime);
  // The director itself stores the relay man and his 1.5 s here, in the same fields that
  // SetInfielderToFeignAtOutfieldSingle fills for a single.
  EXPECT_EQ(FM::iInfielderForOutfieldSingle, I(P::Shortstop));
  EXPECT_FLOAT_EQ(FM::fTimeToGoForOutfieldSingle, 1.5f);
  // Every infielder busy: no relay man.
  for (P p : {P::FirstBase, P::SecondBase, P::ThirdBase, P::Shortstop}) Fielder(p).CoverBase(1, false);
  EXPECT_EQ(director->DeterminePositionOfRelayMan(-1), -1);
  // On a fly out nobody covers, and the nearest other outfielder backs the catch up.
  for (const auto& p : director->defendingPlayers) p->StopWhatYoureDoing();
  // This ball lands at x 60, z 40, toward right field, which makes RightField the one to back up
  // CenterField.
  HitTo({60, 0, 40});
  sim.hitResult = R::FlyOut;
  director->StartFieldersAfterBallHit();
  EXPECT_TRUE(Covers().empty());
  EXPECT_EQ(Fielder(P::CenterField).State(), State::CatchingBall);
  EXPECT_EQ(Fielder(P::RightField).State(), State::GoToRelayLocation);
}

TEST_F(FielderPlays, APitcherFeigningOnASingleDoesNotBecomeTheRelayMan) {
  FM::SetFielderForGroundBall(I(P::CenterField));
  FM::SetInfielderToFeignAtOutfieldSingle(I(P::Pitcher), 0.5f);
  // Rolls for 3 s at 25 units a second, 75 units along the diagonal between the base lines, so it
  // is a ground ball through to the outfield.
  Roll({0, 0.1f, 0}, {1, 0, 1}, 25, 3);
  sim.hitResult = R::Single;
  director->StartFieldersAfterBallHit();
  EXPECT_EQ(Fielder(P::CenterField).State(), State::FieldHardGrounder);
  // The pitcher's feint ends in a stop, unlike the second baseman's state for the same result in
  // the table of hit results.
  EXPECT_EQ(Fielder(P::Pitcher).State(), State::InfielderFeignSingleForAShortTimeThenStop);
  EXPECT_EQ(Covers().at(1), I(P::FirstBase));
}

TEST_F(FielderPlays, TheStealIsCoveredAndThrownToByTheRunnersAndTheBattersSide) {
  // With a runner on second as well, the play is at third. With first base alone taken it is at
  // second, where the batter's side picks the man: the shortstop for a left-handed batter, the
  // second baseman for a right-handed one.
  const struct { bool second; EHandedness side; P cover; int base; } cases[] = {
      {true, EHandedness::Right, P::ThirdBase, 3},
      {false, EHandedness::Left, P::Shortstop, 2},
      {false, EHandedness::Right, P::SecondBase, 2},
  };
  for (const auto& c : cases) {
    director->InitPlayerPositions(EGameStyle::HitBall);
    for (const auto& p : director->defendingPlayers) p->StopWhatYoureDoing();
    SetBases(true, c.second, false);
    director->Batter->SetHandedness(c.side);
    director->StartFieldersAtBeginningOfSteal();
    EXPECT_EQ(Fielder(c.cover).State(), c.base == 3 ? State::CoverThirdAndCatchThrow : State::CoverSecondAndCatchThrow);
    director->HaveCatcherThrowBallOnStealAttempt();
    const Player& catcher = Fielder(P::Catcher);
    // The test never hands the catcher the ball, so the director's call has to put it in his hand
    // before the throw.
    EXPECT_TRUE(catcher.HasBall());
    EXPECT_EQ(catcher.iBaseToThrowTo, c.base);
    EXPECT_FLOAT_EQ(catcher.fSpeedForThrowToBase, 20);
  }
}

TEST_F(FielderPlays, ThePickOffThrowsToFirstAndTheRunnerDivesBack) {
  SetBases(true, false, false);
  for (bool safe : {true, false}) {
    director->InitPlayerPositions(EGameStyle::HitBall);
    Runner& runner = *director->FirstBaseRunner;
    runner.InitPosition(1);
    // Unlike the catcher on a steal, the pitcher is given the ball by the test before the director
    // is called.
    Fielder(P::Pitcher).ForceBallToPlayer(*ball);
    director->StartPickOff(safe);
    EXPECT_EQ(Fielder(P::Pitcher).iBaseToThrowTo, 1);
    EXPECT_FLOAT_EQ(Fielder(P::Pitcher).fSpeedForThrowToBase, 30);
    EXPECT_EQ(Fielder(P::FirstBase).State(), State::CoverFirstAndCatchThrow);
    // Copies only the task of each queued entry, in order. A safe runner turns and dives at once;
    // one who is to be out waits before the dive, then waits again and leaves for the bench.
    std::vector<Task> tasks;
    for (const auto& t : runner.statesQueue) tasks.push_back(t.state);
    const std::vector<Task> expected = safe
        ? std::vector<Task>{Task::FaceRunningDirection, Task::DiveIntoBase}
        : std::vector<Task>{Task::FaceRunningDirection, Task::DelayTime, Task::DiveIntoBase, Task::DelayTime, Task::ReturnToBench};
    EXPECT_EQ(tasks, expected) << safe;
  }
}

TEST_F(FielderPlays, TheExtraBaseThrowGoesHomeWhenThirdIsTakenElseToThird) {
  for (bool third : {true, false}) {
    director->InitPlayerPositions(EGameStyle::HitBall);
    SetBases(false, false, third);
    director->StartFieldersAndHaveFielderThrowBallOnExtraBaseAttempt(I(P::CenterField), 1, 2);
    EXPECT_EQ(Fielder(third ? P::Catcher : P::ThirdBase).State(),
              third ? State::CoverHomeAndCatchThrow : State::CoverThirdAndCatchThrow);
    // Home counts as base 4 here: with third taken the throw goes to 4 and the catcher covers,
    // otherwise it goes to 3 and the third baseman covers.
    EXPECT_EQ(Fielder(P::CenterField).iBaseToThrowTo, third ? 4 : 3);
    EXPECT_FLOAT_EQ(Fielder(P::CenterField).fSpeedForThrowToBase, 22);
  }
  director->RestartFieldersAfteError(I(P::Shortstop));
  EXPECT_EQ(Fielder(P::Shortstop).State(), State::ChaseBallAfterDelay);
}

TEST_F(FielderPlays, WithoutFieldersTheChoosersAnswerNoneAndNoScriptFails) {
  // From here on each position index, valid or -1, finds no player.
  director->defendingPlayers.clear();
  HitTo({50, 0, 50});
  EXPECT_EQ(director->DeterminePositionWhoShouldCatchFlyBallOrPopup(), -1);
  EXPECT_EQ(director->DetermineSecondaryOutfieldPositionWhoShouldCatchFlyBall(-1), -1);
  for (R result : {R::HomeRun, R::Double, R::Single, R::Popout, R::FlyOut, R::GroundOutPossibleDP,
                   R::ErrorOneBaseOnFlyBall, R::ErrorOneBaseOnGrounderField, R::SingleOnBunt,
                   R::InfieldSingleInHole}) {
    sim.hitResult = result;
    // Nothing is expected inside the loop; it passes if every result gets through without a
    // fielder to order.
    director->StartFieldersAfterBallHit();
  }
  director->StartFieldersAtBeginningOfSteal();
  director->HaveCatcherThrowBallOnStealAttempt();
  director->StartPickOff(false);
  director->StartFieldersAndHaveFielderThrowBallOnExtraBaseAttempt(-1, 1, 0);
  director->RestartFieldersAfteError(-1);
  // With nobody to field it, the ball must not be marked as fielded or caught on the shared board.
  EXPECT_FALSE(PlayBoard::bBallFieldedOrCaught);
}

}  // namespace
}  // namespace baseball::test
