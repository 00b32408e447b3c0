/*
 * Checks what is written down once a play has ended. A table of single plays sets outs, strikes
 * and bases, books one result and compares the board; the second fixture books plays in sequence,
 * each continuing from the board the last one left. That sequence matters for the earned-run
 * record, a second set of outs and runners kept beside the real one, and for the pitchers of
 * record, who change with the lead. Stamina costs, credit for a completed inning and the point at
 * which a fielded ball ends the play are checked as well.
 */
#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {
namespace {

using R = EHitResult;
using Info = BaseballSim::ESpecialPostPlayInfoToShow;

constexpr int B = RulesTest::kBatter;
// The underscore stands for an empty base, which the board stores as -1, and keeps the table rows
// short.
constexpr int r1 = 8002, r2 = 8003, r3 = 8004, _ = -1;

// One play: the board before it, then the board expected after it, with the runs scored by the
// visitors and the extra line to show.
struct PlayCase {
  const char* name;
  R result;
  int outs, strikes;
  int first, second, third;
  // After the play.
  int outsAfter, strikesAfter;
  int firstAfter, secondAfter, thirdAfter;
  int runs;
  Info info;
};

class BookkeepingTest : public RulesTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(BookkeepingTest, BooksBasesOutsRunsAndTheExtraLine) {
  const PlayCase& c = GetParam();
  // Both out counts start equal, as if no error had yet made the earned-run record differ from the
  // real inning.
  board().Outs = board().EarnedRunOuts = c.outs;
  board().Strikes = c.strikes;
  Bases(c.first, c.second, c.third);
  sim.hitResult = c.result;
  // Reads the result and the bases set above, so it has to come last.
  sim.UpdateGameStatusAtEndOfPlay();
  EXPECT_EQ(board().Outs, c.outsAfter);
  EXPECT_EQ(board().Strikes, c.strikesAfter);
  EXPECT_EQ(board().PlayerOnFirst, c.firstAfter);
  EXPECT_EQ(board().PlayerOnSecond, c.secondAfter);
  EXPECT_EQ(board().PlayerOnThird, c.thirdAfter);
  EXPECT_EQ(board().VisitingTeamScore, c.runs);
  // The visitors bat in this setup, so a run booked to the wrong side would show here.
  EXPECT_EQ(board().HomeTeamScore, 0);
  EXPECT_EQ(sim.specialPostPlayInfoToShow, c.info);
  // Booking is plain bookkeeping: the random decisions were made earlier, and a draw here would
  // shift later ones.
  EXPECT_EQ(draws.used(), 0);
}

// Columns follow PlayCase: outs, strikes and bases before, then the same after, runs and extra
// line. With one out and runners on first and second, the fielder's choice removes the man from
// first, puts the batter there and moves the other to third. When a ground ball or fly brings the
// third out, the runner on third stays and no run counts. A walk moves just the forced runners, so
// first and third becomes loaded without a run. A strikeout leaves the strikes at 2, and a foul
// adds none there. For the extra-base results the batter already stands on first.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, BookkeepingTest,
    ::testing::Values(
        PlayCase{"HomeRunFirstAndThird", R::HomeRun, 0, 0, r1, _, r3, 0, 0, _, _, _, 3,
                 Info::ThreeRunsScore},
        PlayCase{"GrandSlam", R::HomeRun, 1, 0, r1, r2, r3, 1, 0, _, _, _, 4, Info::GrandSlam},
        PlayCase{"SoloHomeRun", R::HomeRun, 0, 0, _, _, _, 0, 0, _, _, _, 1, Info::OneRunScores},
        PlayCase{"DoubleRunnerOnFirst", R::Double, 0, 0, r1, _, _, 0, 0, _, B, r1, 0, Info::None},
        PlayCase{"DoubleScoresSecondAndThird", R::Double, 0, 0, _, r2, r3, 0, 0, _, B, _, 2,
                 Info::TwoRunsScore},
        PlayCase{"SingleLoadsTheBases", R::Single, 0, 0, r1, r2, _, 0, 0, B, r1, r2, 0,
                 Info::BasesLoaded},
        PlayCase{"SingleScoresThird", R::Single, 0, 0, _, _, r3, 0, 0, B, _, _, 1,
                 Info::OneRunScores},
        PlayCase{"SingleRunnerToThird", R::InfieldSingle, 0, 0, _, r2, _, 0, 0, B, _, r2, 0,
                 Info::RunnerToThird},
        PlayCase{"SingleRunnerToSecond", R::SingleOnBunt, 0, 0, r1, _, _, 0, 0, B, r1, _, 0,
                 Info::RunnerToSecond},
        PlayCase{"ErrorMovesRunnersLikeASingle", R::ErrorOneBaseOnGrounderField, 0, 0, _, _, r3,
                 0, 0, B, _, _, 1, Info::OneRunScores},
        PlayCase{"StrikeoutIsAnOut", R::Strikeout, 1, 2, r1, _, _, 2, 2, r1, _, _, 0, Info::None},
        PlayCase{"SacFlyScoresThird", R::FlyOutRunnerOnThirdTags, 1, 0, _, _, r3, 2, 0, _, _, _,
                 1, Info::OneRunScoresOnSacFly},
        PlayCase{"FlyOutIsTheThirdOut", R::FlyOutRunnerOnThirdTags, 2, 0, _, _, r3, 3, 0, _, _,
                 r3, 0, Info::None},
        PlayCase{"DoublePlayEndsTheInning", R::GroundOutPossibleDP, 1, 0, r1, _, r3, 3, 0, _, _,
                 r3, 0, Info::DoublePlay},
        PlayCase{"DoublePlayRunComesHome", R::GroundOutPossibleDP, 0, 0, r1, _, r3, 2, 0, _, _, _,
                 1, Info::DoublePlayButRunComesHome},
        PlayCase{"DoublePlayBallForTheThirdOut", R::GroundOutPossibleDP, 2, 0, r1, _, r3, 3, 0,
                 _, _, r3, 0, Info::None},
        PlayCase{"ForceBallForTheThirdOut", R::GroundOutPossibleFieldersChoice, 2, 0, r1, _, r3,
                 3, 0, r1, _, r3, 0, Info::None},
        PlayCase{"DoublePlayWithoutRunnerOnFirst", R::GroundOutPossibleDP, 0, 0, _, r2, _, 1, 0,
                 _, r2, _, 0, Info::None},
        PlayCase{"FieldersChoiceRunComesHome", R::GroundOutPossibleFieldersChoice, 0, 0, r1, _,
                 r3, 1, 0, B, _, _, 1, Info::FieldersChoiceOutAtSecondButRunComesHome},
        PlayCase{"FieldersChoiceAtSecond", R::GroundOutPossibleFieldersChoice, 1, 0, r1, r2, _,
                 2, 0, B, _, r2, 0, Info::FieldersChoiceOutAtSecond},
        PlayCase{"SlowGrounderThirdOutLeavesBases", R::GroundOutRunnersAdvance, 2, 0, r1, r2, r3,
                 3, 0, r1, r2, r3, 0, Info::None},
        PlayCase{"SlowGrounderRunnersAdvance", R::GroundOutRunnersAdvance, 0, 0, r1, r2, _, 1, 0,
                 _, r1, r2, 0, Info::AllRunnersAdvance},
        PlayCase{"SacrificeBuntScoresThird", R::SacrificeBuntRunnersAdvance, 1, 0, _, _, r3, 2, 0,
                 _, _, _, 1, Info::OneRunScores},
        PlayCase{"WalkFirstAndThird", R::Walk, 0, 0, r1, _, r3, 0, 0, B, r1, r3, 0, Info::None},
        PlayCase{"WalkForcesInARun", R::HitByPitch, 0, 0, r1, r2, r3, 0, 0, B, r1, r2, 1,
                 Info::OneRunScores},
        PlayCase{"FoulAtTwoStrikes", R::Foul, 0, 2, _, _, _, 0, 2, _, _, _, 0, Info::None},
        PlayCase{"FoulBuntAddsAStrike", R::FoulBunt, 0, 1, _, _, _, 0, 2, _, _, _, 0, Info::None},
        PlayCase{"ExtraBaseSafeScoresThird", R::SafeGoingForExtraBase, 0, 0, B, _, r3, 0, 0, B, _,
                 _, 1, Info::None},
        PlayCase{"ExtraBaseSafeAtThird", R::SafeGoingForExtraBase, 0, 0, B, r2, _, 0, 0, B, _, r2,
                 0, Info::None},
        PlayCase{"ExtraBaseOut", R::OutGoingForExtraBase, 1, 0, B, r2, _, 2, 0, B, _, _, 0,
                 Info::None},
        PlayCase{"StealOfSecond", R::SafeOnSteal, 0, 0, r1, _, _, 0, 0, _, r1, _, 0,
                 Info::SafeOnSteal},
        PlayCase{"StealOfThird", R::SafeOnSteal, 0, 0, r1, r2, _, 0, 0, r1, _, r2, 0,
                 Info::SafeOnSteal},
        PlayCase{"CaughtStealing", R::OutOnSteal, 0, 0, r1, _, _, 1, 0, _, _, _, 0,
                 Info::OutOnSteal},
        PlayCase{"PickedOff", R::OutOnPickoff, 0, 0, r1, r2, _, 1, 0, _, r2, _, 0,
                 Info::OutOnSteal},
        PlayCase{"SafeOnPickoffChangesNothing", R::SafeOnPickoff, 0, 0, r1, _, _, 0, 0, r1, _, _,
                 0, Info::None},
        PlayCase{"LeadRunnerOut", R::InfieldInGrounderLeadRunnerOut, 0, 0, r1, _, r3, 1, 0, B, r1,
                 _, 0, Info::None},
        PlayCase{"WildPitchScoresThird", R::WildPitch, 0, 0, _, r2, r3, 0, 0, _, _, r2, 1,
                 Info::AllRunnersAdvance},
        PlayCase{"PassedBallMovesEveryone", R::PassedBall, 0, 0, r1, _, _, 0, 0, _, r1, _, 0,
                 Info::AllRunnersAdvance}),
    [](const auto& info) { return std::string(info.param.name); });


}  // namespace
}  // namespace baseball::testing

namespace baseball::testing {
namespace {

// Adds a way to book several plays in a row on one board; nothing is reset between them unless the
// test does it.
class BookingTest : public RulesTest {
 protected:
  // Books the result for the batter at the plate, as the end-of-play state does.
  void Book(R result) {
    sim.hitResult = result;
    sim.UpdateGameStatusAtEndOfPlay();
  }
  // Reads the statistics of the home starter, who is charged because the home side is fielding.
  int HomeEarnedRuns() const {
    return game->HomeTeam->PlayerStats.Get(kPitcher, EStats::EarnedRuns);
  }
};

TEST_F(BookingTest, RunsAfterAnErrorThatWouldHaveEndedTheInningAreUnearned) {
  // One out short of the end in both counts, so the error alone pushes the earned-run record to
  // three while the batter reaches first.
  board().Outs = board().EarnedRunOuts = 2;
  Book(R::ErrorOneBaseOnFlyBall);  // the record counts it as the third out
  EXPECT_EQ(board().EarnedRunOuts, 3);
  EXPECT_EQ(board().PlayerOnFirst, kBatter);
  Book(R::HomeRun);
  EXPECT_EQ(board().VisitingTeamScore, 2);
  // Two runs score, the error runner and the batter, but the record regards the inning as over and
  // charges neither.
  EXPECT_EQ(HomeEarnedRuns(), 0);
}

TEST_F(BookingTest, AnErrorRunnerWhoScoresIsUnearnedWhileTheBatterBehindHimIsEarned) {
  Book(R::ErrorOneBaseOnGrounderField);
  // The runner stands on the real first base, but the record leaves it empty; his run therefore
  // has no earned counterpart.
  EXPECT_EQ(board().EarnedRunPlayerOnFirst, -1);
  Book(R::HomeRun);
  EXPECT_EQ(board().VisitingTeamScore, 2);
  EXPECT_EQ(HomeEarnedRuns(), 1);
  // An error retires nobody, so the pitcher is credited with no out.
  EXPECT_EQ(home().PlayerStats.Get(kPitcher, EStats::OutsPitched), 0);
}

TEST_F(BookingTest, EarnedRecordFollowsTheRunnersOnCleanPlays) {
  Bases(-1, 8003, 8004);
  Book(R::Double);
  EXPECT_EQ(board().VisitingTeamScore, 2);
  EXPECT_EQ(HomeEarnedRuns(), 2);
  // The record has moved along with the bases: both runners have scored from it and the batter is
  // on second.
  EXPECT_EQ(board().EarnedRunPlayerOnSecond, kBatter);
  EXPECT_EQ(board().EarnedRunPlayerOnThird, -1);
}

TEST_F(BookingTest, EarnedRunsNeverExceedTheRunsScored) {
  // The double play's record keeps the runner from first on second while the real bases are
  // empty; the home run after it scores one run, so one earned run at most.
  Bases(8002, -1, -1);
  Book(R::GroundOutPossibleDP);
  ASSERT_EQ(board().PlayerOnSecond, -1);
  ASSERT_EQ(board().EarnedRunPlayerOnSecond, 8002);
  Book(R::HomeRun);
  EXPECT_EQ(board().VisitingTeamScore, 1);
  // The record alone would count two, the leftover runner and the batter; the single run on the
  // scoreboard limits it to one.
  EXPECT_EQ(HomeEarnedRuns(), 1);
}

TEST_F(BookingTest, GrandSlamCostsFortyStamina) {
  Bases(8002, 8003, 8004);
  const int before = home().CurrentPitcherVitality;
  Book(R::HomeRun);
  EXPECT_EQ(before - home().CurrentPitcherVitality, 16 + 24);
}

// Costs are measured as differences, because the stamina keeps falling from row to row.
TEST_F(BookingTest, StaminaCostByOutcome) {
  const struct {
    R result;
    int cost;
  } cases[] = {{R::Single, 7},  {R::Popout, 3},   {R::ErrorOneBaseOnFlyBall, 4}, {R::Walk, 15},
               {R::Foul, 1},    {R::HitByPitch, 22}, {R::SafeOnSteal, 0}, {R::Strikeout, 3}};
  for (const auto& c : cases) {
    // Earlier rows leave the batter on base or add an out. Clearing both means that no row's cost
    // depends on its place in the table.
    Bases(-1, -1, -1);
    board().Outs = board().EarnedRunOuts = 0;
    const int before = home().CurrentPitcherVitality;
    Book(c.result);
    EXPECT_EQ(before - home().CurrentPitcherVitality, c.cost) << static_cast<int>(c.result);
  }
}

TEST_F(BookingTest, StaminaMayGoBelowZero) {
  home().CurrentPitcherVitality = 5;
  Book(R::HitByPitch);
  // 5 - 22 = -17: the value is not held at zero, and the fatigue levels accept negative stamina.
  EXPECT_EQ(home().CurrentPitcherVitality, -17);
}

TEST_F(BookingTest, ALeadChangeNamesThePitchersOfRecord) {
  AddPlayers({MakePitcher(9102, 50, 50, 50, EHandedness::Right, EPlayerPosition::MiddleRelief)});
  visiting().Pitcher = 9102;  // a reliever is in line for the win as soon as his team leads
  // A leftover save candidate, who must be dropped once his team falls behind.
  home().PotentialSavePitcher = 4242;
  Book(R::HomeRun);
  EXPECT_EQ(visiting().PotentialWinningPitcher, 9102);
  EXPECT_EQ(visiting().PotentialLosingPitcher, -1);
  EXPECT_EQ(home().PotentialLosingPitcher, kPitcher);
  EXPECT_EQ(home().PotentialSavePitcher, -1);
  // The home side ties it in the bottom half: every pitcher of record is cleared.
  board().InningHalf = EInningHalf::Bottom;
  // The half has changed to the bottom, so the batter must now come from the home side for the run
  // to count there.
  field.batter = 8101;
  Book(R::HomeRun);
  for (TeamData* team : {&home(), &visiting()}) {
    EXPECT_EQ(team->PotentialWinningPitcher, -1);
    EXPECT_EQ(team->PotentialLosingPitcher, -1);
    EXPECT_EQ(team->PotentialSavePitcher, -1);
  }
  // The home starter, short of five innings, takes the lead but is not yet in line for it.
  Book(R::HomeRun);
  EXPECT_EQ(home().PotentialWinningPitcher, -1);
  // The score is now 2 to 1 for the home side, so the visitors' reliever goes from being in line
  // for the win to being in line for the loss.
  EXPECT_EQ(visiting().PotentialLosingPitcher, 9102);
  // A run that only adds to the lead changes nobody.
  visiting().PotentialLosingPitcher = 7;
  Book(R::HomeRun);
  EXPECT_EQ(visiting().PotentialLosingPitcher, 7);
}

TEST_F(BookingTest, AStarterBecomesThePotentialWinnerOnlyAfterHisFifthInning) {
  // Four completed innings are one short of what a starter needs, so taking the lead does not yet
  // name him.
  visiting().CurrentPitcherInningsPitched = 4;
  Book(R::HomeRun);  // visitors lead 1-0
  EXPECT_EQ(visiting().PotentialWinningPitcher, -1);
  board().InningHalf = EInningHalf::Bottom;  // the visitors field
  // The credit goes to the fielding side's pitcher. It raises the count to five, and with his team
  // still ahead he is named at this point.
  sim.CreditTeamPitcherWithInningPitchedForFatigueComputation();
  EXPECT_EQ(visiting().CurrentPitcherInningsPitched, 5);
  EXPECT_EQ(visiting().PotentialWinningPitcher, kVisitingPitcher);
}

TEST_F(BookingTest, InningCreditGivesTheSaveAtExactlyThreeInnings) {
  board().VisitingTeamScore = 0;
  board().HomeTeamScore = 2;  // the home team fields the top half and leads
  // Someone else already holds the win, leaving the current pitcher as a candidate for the save.
  home().PotentialWinningPitcher = 9999;
  for (int innings : {1, 2}) {
    // The count is raised before it is tested: 2 becomes 3 and earns the save, while 1 becomes 2
    // and does not.
    home().CurrentPitcherInningsPitched = innings;
    home().PotentialSavePitcher = -1;
    sim.CreditTeamPitcherWithInningPitchedForFatigueComputation();
    EXPECT_EQ(home().PotentialSavePitcher, innings == 2 ? kPitcher : -1) << innings;
  }
  // 3 becomes 4, past the mark, so nothing is given. The candidate is cleared first because the
  // loop's last pass had set him.
  home().CurrentPitcherInningsPitched = 3;
  home().PotentialSavePitcher = -1;
  sim.CreditTeamPitcherWithInningPitchedForFatigueComputation();
  EXPECT_EQ(home().PotentialSavePitcher, -1);
}

// The inning still counts, from 6 to 7, but at 0 to 1 there is no lead and so no pitcher in line
// for a win.
TEST_F(BookingTest, InningCreditGivesNothingToATrailingTeam) {
  board().VisitingTeamScore = 1;
  home().CurrentPitcherInningsPitched = 6;
  sim.CreditTeamPitcherWithInningPitchedForFatigueComputation();
  EXPECT_EQ(home().CurrentPitcherInningsPitched, 7);
  EXPECT_EQ(home().PotentialWinningPitcher, -1);
}

// With two outs a ball at any base completes the inning. Before that, the double-play ball ends
// the play only at first, the fielder's choice at first or second but not at third, and the slow
// grounder at any base.
TEST_F(BookingTest, IsThePlayOverWhenTheBallReachesABase) {
  const struct {
    R result;
    int outs;
    bool atBase[3];
  } cases[] = {
      {R::GroundOutPossibleFieldersChoice, 0, {true, true, false}},
      {R::GroundOutPossibleFieldersChoice, 2, {true, true, true}},
      {R::GroundOutPossibleDP, 1, {true, false, false}},
      {R::GroundOutPossibleDP, 2, {true, true, true}},
      {R::GroundOutRunnersAdvance, 0, {true, true, true}},
  };
  for (const auto& c : cases) {
    sim.hitResult = c.result;
    board().Outs = c.outs;
    for (int base = 1; base <= 3; ++base) {
      // Bases count from 1 and the array from 0, hence base - 1.
      EXPECT_EQ(sim.IsPlayOverWhenBallAtBase(base), c.atBase[base - 1])
          << static_cast<int>(c.result) << " outs " << c.outs << " base " << base;
    }
  }
  // The three infield singles end once the ball is fielded in the infield; the ordinary single
  // does not.
  for (R result : {R::SingleOnBunt, R::InfieldSingle, R::InfieldSingleInHole, R::Single}) {
    sim.hitResult = result;
    EXPECT_EQ(sim.IsPlayOverHitFieldedInInfield(), result != R::Single);
  }
}

}  // namespace
}  // namespace baseball::testing
