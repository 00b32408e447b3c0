/*
 * Books plays and compares the statistics they leave on the batter, the batting team and the
 * pitcher. The fixture's game is in a top half, so batting numbers are read from the visitors and
 * pitching numbers from the home starter. Statistics add up over the plays of a test, which is why
 * the table-driven tests wipe the player rows before each case.
 */
#include <vector>

#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {
namespace {

using R = EHitResult;

class PlayStatsTest : public RulesTest {
 protected:
  void Book(R result) {
    sim.hitResult = result;
    sim.UpdateGameStatusAtEndOfPlay();
  }
  int Batting(int player, EStats stat) const {
    return game->VisitingTeam->PlayerStats.Get(player, stat);
  }
  int Team(EStats stat) const { return game->VisitingTeam->TeamStats.Get(stat); }
  int Pitching(EStats stat) const { return game->HomeTeam->PlayerStats.Get(kPitcher, stat); }
};

// Three runners and the batter make four runs, each credited to the player who crossed the plate,
// while the batter alone gets the four RBIs and the pitcher is charged with four earned runs.
TEST_F(PlayStatsTest, GrandSlam) {
  Bases(8002, 8003, 8004);
  Book(R::HomeRun);
  EXPECT_EQ(Team(EStats::Runs), 4);
  for (int scored : {8002, 8003, 8004, kBatter}) EXPECT_EQ(Batting(scored, EStats::Runs), 1);
  EXPECT_EQ(Batting(kBatter, EStats::RBIs), 4);
  EXPECT_EQ(Batting(kBatter, EStats::AtBats), 1);
  EXPECT_EQ(Batting(kBatter, EStats::Hits), 1);
  EXPECT_EQ(Batting(kBatter, EStats::HomeRuns), 1);
  EXPECT_EQ(Team(EStats::HomeRuns), 1);
  EXPECT_EQ(Pitching(EStats::PitchingHitsAllowed), 1);
  EXPECT_EQ(Pitching(EStats::EarnedRuns), 4);
  EXPECT_EQ(Pitching(EStats::GamesStarted), 1);
  EXPECT_EQ(visiting().hitNum, 1);
}

// Base -1 is empty. The double with 8002 on first and 8003 on second scores only 8003, and the
// walk with full bases forces in only 8004.
TEST_F(PlayStatsTest, RunsGoToTheRunnersWhoScored) {
  const struct {
    R result;
    int first, second, third;
    std::vector<int> scored;
  } cases[] = {
      {R::Single, 8002, -1, 8004, {8004}},
      {R::Double, 8002, 8003, -1, {8003}},
      {R::Double, -1, 8003, 8004, {8004, 8003}},
      {R::Walk, 8002, 8003, 8004, {8004}},
      {R::WildPitch, -1, 8003, 8004, {8004}},
      {R::HomeRun, 8002, -1, -1, {8002, kBatter}},
  };
  for (const auto& c : cases) {
    game->VisitingTeam->PlayerStats = {};
    Bases(c.first, c.second, c.third);
    Book(c.result);
    int credited = 0;
    // Summing over every player row catches a run given to the wrong player, which the check on
    // the expected scorers alone would miss.
    for (const auto& [player, stats] : game->VisitingTeam->PlayerStats.Items) {
      credited += stats.Get(EStats::Runs);
    }
    EXPECT_EQ(credited, static_cast<int>(c.scored.size())) << static_cast<int>(c.result);
    for (int player : c.scored) EXPECT_EQ(Batting(player, EStats::Runs), 1);
  }
}

// A fly or bunt is a sacrifice only if a run scores; otherwise it costs an at bat. The double play
// costs an at bat and earns no RBI even with a runner on third.
TEST_F(PlayStatsTest, SacrificesAndAtBats) {
  const struct {
    const char* name;
    R result;
    int first, third, outs;
    int atBats, sacFlies, sacBunts, rbis;
  } cases[] = {
      {"sac fly with a run", R::FlyOutRunnerOnThirdTags, -1, 8004, 0, 0, 1, 0, 1},
      {"deep fly, no run at two outs", R::FlyOutRunnerOnThirdTags, -1, 8004, 2, 1, 0, 0, 0},
      {"sac bunt with a run", R::SacrificeBuntRunnersAdvance, -1, 8004, 0, 0, 0, 1, 1},
      {"sac bunt, no run", R::SacrificeBuntRunnersAdvance, 8002, -1, 0, 1, 0, 0, 0},
      {"double play with a run", R::GroundOutPossibleDP, 8002, 8004, 0, 1, 0, 0, 0},
      {"walk", R::Walk, -1, -1, 0, 0, 0, 0, 0},
      {"out stretching", R::OutGoingForExtraBase, -1, 8004, 0, 0, 0, 0, 0},
      {"caught stealing", R::OutOnSteal, 8002, -1, 0, 0, 0, 0, 0},
      {"picked off", R::OutOnPickoff, 8002, -1, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    game->VisitingTeam->PlayerStats = {};
    Bases(c.first, -1, c.third);
    // Earlier cases add outs, so both counters are set again for each one. From two outs the deep
    // fly makes the third, so the runner on third does not score.
    board().Outs = board().EarnedRunOuts = c.outs;
    Book(c.result);
    EXPECT_EQ(Batting(kBatter, EStats::AtBats), c.atBats) << c.name;
    EXPECT_EQ(Batting(kBatter, EStats::SacrificeFlies), c.sacFlies) << c.name;
    EXPECT_EQ(Batting(kBatter, EStats::SacrificeBunts), c.sacBunts) << c.name;
    EXPECT_EQ(Batting(kBatter, EStats::RBIs), c.rbis) << c.name;
  }
}

// The same fly out is booked twice. The first booking charges an at bat; once the runner is safe,
// the second takes it back (1 to 0) and records a sacrifice fly, an RBI and an earned run instead.
TEST_F(PlayStatsTest, StretchedFlyOutThatScoresBecomesASacrificeFly) {
  Bases(-1, -1, 8004);
  Book(R::FlyOut);
  ASSERT_EQ(Batting(kBatter, EStats::AtBats), 1);
  // The extra-base decision needs a scripted draw, since drawing from an empty script fails the
  // test.
  draws.Add({0.0f});
  sim.hitResult = R::FlyOut;
  sim.DetermineIfRunnerMakesExtraBaseSafely(90, nullptr);
  ASSERT_EQ(sim.hitResult, R::SafeGoingForExtraBase);
  sim.UpdateGameStatusAtEndOfPlay();
  EXPECT_EQ(Batting(kBatter, EStats::AtBats), 0);
  EXPECT_EQ(Batting(kBatter, EStats::SacrificeFlies), 1);
  EXPECT_EQ(Batting(kBatter, EStats::RBIs), 1);
  EXPECT_EQ(Pitching(EStats::EarnedRuns), 1);
}

TEST_F(PlayStatsTest, PitchingCountsAndGamesPlayedStaysOne) {
  board().Strikes = 2;
  Book(R::Strikeout);
  Book(R::Walk);
  // Slot 1 of the visitors' order holds 8002, so the field and the order must move on together.
  // The walked batter is the runner doubled up here: one strikeout plus two outs gives the three
  // outs pitched.
  field.batter = 8002;
  game->VisitingTeam->NextBatterSlot = 1;
  Book(R::GroundOutPossibleDP);  // a double play: two outs pitched
  EXPECT_EQ(Pitching(EStats::PitchingStrikeouts), 1);
  EXPECT_EQ(Pitching(EStats::PitchingWalks), 1);
  EXPECT_EQ(Batting(kBatter, EStats::Walks), 1);
  EXPECT_EQ(Pitching(EStats::OutsPitched), 3);
  EXPECT_EQ(Pitching(EStats::GamesPlayed), 1);
  EXPECT_EQ(Batting(kBatter, EStats::GamesPlayed), 1);
  EXPECT_EQ(Team(EStats::GamesPlayed), 1);
}

TEST_F(PlayStatsTest, PlaysThatCountNothingForTheBatter) {
  for (R result : {R::Foul, R::WildPitch, R::PassedBall, R::SafeOnPickoff, R::None}) {
    Book(result);
  }
  // Stricter than checking for zeros: these plays may not even create a player row.
  EXPECT_TRUE(game->VisitingTeam->PlayerStats.Items.empty());
  Bases(8002, -1, -1);
  Book(R::SafeOnSteal);
  EXPECT_EQ(Batting(kBatter, EStats::StolenBases), 1) << "credited to the batter at the plate";
  EXPECT_EQ(Batting(kBatter, EStats::GamesPlayed), 0);
}

// Reaching on an error costs the batter an at bat without giving a hit, and the error goes to the
// home side in the field.
TEST_F(PlayStatsTest, ErrorsAreCountedForTheFieldingTeam) {
  Book(R::ErrorOneBaseOnGrounderField);
  EXPECT_EQ(home().errorNum, 1);
  EXPECT_EQ(visiting().hitNum, 0);
  EXPECT_EQ(Batting(kBatter, EStats::AtBats), 1);
  EXPECT_EQ(Batting(kBatter, EStats::Hits), 0);
}

TEST_F(PlayStatsTest, AStrikeMarksItsPitchTypeForTheLevelCounters) {
  field.pitch = EPitchType::Slider;
  driver.strike = true;
  Book(R::Strikeout);
  driver.strike = false;
  Book(R::Walk);
  // Comparing the whole list also catches a pitch marked twice or a mark left by the walk.
  EXPECT_EQ(driver.marked, std::vector<EPitchType>{EPitchType::Slider});
}

}  // namespace
}  // namespace baseball::testing
