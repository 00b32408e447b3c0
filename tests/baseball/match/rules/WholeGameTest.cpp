#include <map>
#include <numeric>
#include <string>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/GameSimulator.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {
namespace {

// Two drawn teams of a difficulty level and a nine-inning game between them, everything drawn
// from the engine's generator with the given seed.
struct SimulatedGame {
  explicit SimulatedGame(uint32_t seed, int level = 3,
                         EMatchInnings innings = EMatchInnings::nine) {
    app.StorageManager = std::make_unique<StorageManager>(AuthoredTables());
    sv::Random::InitState(seed);
    const RosterData home = app.StorageManager->GetRosterData(level);
    const RosterData visiting = app.StorageManager->GetRosterData(level);
    app.ActiveGame = GameSimulator::NewGame(app, home, visiting, innings);
  }
  BoxScore Play() { return GameSimulator(app, EngineRandom::Shared()).Play(); }
  // The game played to its end and booked once, as the match's end-of-game state books it.
  BoxScore PlayAndBook() {
    const BoxScore box = Play();
    game().UpdateEndOfGamePlayerStatsForGivenGame();
    return box;
  }
  GameData& game() { return *app.ActiveGame; }

  AppManager app;
};

// Every statistic of the team and of its players, as text lines in their order.
std::vector<std::string> StatLines(const TeamData& team) {
  std::vector<std::string> lines;
  for (const auto& [stat, value] : team.TeamStats.Items) {
    lines.push_back(stat + "=" + std::to_string(value));
  }
  for (const auto& [player, stats] : team.PlayerStats.Items) {
    for (const auto& [stat, value] : stats.Items) {
      lines.push_back(player + "." + stat + "=" + std::to_string(value));
    }
  }
  return lines;
}

int Sum(const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); }

void ExpectConsistent(SimulatedGame& played, const BoxScore& box, uint32_t seed) {
  GameData& game = played.game();
  const ScoreboardData& board = *game.Scoreboard;
  ASSERT_TRUE(box.finished) << seed;
  const bool homeWon = board.HomeTeamScore > board.VisitingTeamScore;
  EXPECT_NE(board.HomeTeamScore, board.VisitingTeamScore) << seed;
  EXPECT_GE(board.Inning, 9) << seed;
  const TeamData* teams[2] = {game.VisitingTeam.get(), game.HomeTeam.get()};
  const int scores[2] = {board.VisitingTeamScore, board.HomeTeamScore};
  for (int side = 0; side < 2; ++side) {
    const TeamData& team = *teams[side];
    const Stats& stats = team.TeamStats;
    EXPECT_EQ(Sum(box.runsByInning[side]), scores[side]) << seed;
    EXPECT_EQ(stats.Get(EStats::Runs), scores[side]) << seed;
    int playerRuns = 0;
    for (const auto& [player, playerStats] : team.PlayerStats.Items) {
      playerRuns += playerStats.Get(EStats::Runs);
    }
    EXPECT_EQ(playerRuns, scores[side]) << seed;
    // Every half inning but the game's last ends with three outs.
    const std::vector<int>& outs = box.outsByInning[side];
    const bool battedLast = (side == 1) == (board.InningHalf == EInningHalf::Bottom);
    for (size_t half = 0; half < outs.size(); ++half) {
      if (battedLast && half + 1 == outs.size()) continue;
      EXPECT_EQ(outs[half], 3) << seed << " side " << side << " inning " << half + 1;
    }
    // Each plate appearance ended in an at-bat, a walk, a hit batter or a sacrifice.
    EXPECT_EQ(box.plateAppearances[side],
              stats.Get(EStats::AtBats) + stats.Get(EStats::Walks) +
                  stats.Get(EStats::HitByPitches) + stats.Get(EStats::SacrificeFlies) +
                  stats.Get(EStats::SacrificeBunts))
        << seed;
    EXPECT_EQ(stats.Get(EStats::Hits), team.hitNum) << seed;
    EXPECT_LE(stats.Get(EStats::Hits), stats.Get(EStats::AtBats)) << seed;
    // The other side pitched every out this side made.
    EXPECT_EQ(teams[1 - side]->TeamStats.Get(EStats::OutsPitched), Sum(outs)) << seed;
  }
  const TeamData& winner = homeWon ? *game.HomeTeam : *game.VisitingTeam;
  const TeamData& loser = homeWon ? *game.VisitingTeam : *game.HomeTeam;
  EXPECT_NE(winner.PotentialWinningPitcher, -1) << seed;
  EXPECT_NE(loser.PotentialLosingPitcher, -1) << seed;
  EXPECT_EQ(winner.PotentialLosingPitcher, -1) << seed;
  EXPECT_EQ(loser.PotentialWinningPitcher, -1) << seed;
  EXPECT_EQ(winner.PlayerStats.Get(winner.PotentialWinningPitcher, EStats::Wins), 1) << seed;
  EXPECT_EQ(loser.PlayerStats.Get(loser.PotentialLosingPitcher, EStats::Losses), 1) << seed;
  if (homeWon && board.InningHalf == EInningHalf::Bottom) {
    // A walk-off: the last play put the home team ahead and nothing was played after it.
    EXPECT_LE(board.HomeTeamScore - box.lastPlayRuns, board.VisitingTeamScore) << seed;
  }
}

TEST(WholeGameTest, ASeededGameKeepsAConsistentBoxScore) {
  sv::Debug::SetLevel("off");
  int walkOffs = 0;
  int relieved = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SimulatedGame played(seed);
    const BoxScore box = played.PlayAndBook();
    ExpectConsistent(played, box, seed);
    const ScoreboardData& board = *played.game().Scoreboard;
    walkOffs += board.InningHalf == EInningHalf::Bottom &&
                board.HomeTeamScore > board.VisitingTeamScore && board.Outs < 3;
    relieved += played.game().HomeTeam->UsedPitchers.has_value() ||
                played.game().VisitingTeam->UsedPitchers.has_value();
    sv::Debug::ClearLines();
  }
  EXPECT_GT(walkOffs, 0) << "some of forty games end on a walk-off";
  EXPECT_GT(relieved, 0) << "tired starters are relieved";
  sv::Debug::SetLevel("info");
}

// The players of a team credited with a statistic in this game, each with his count.
std::map<std::string, int> Credited(const TeamData& team, EStats stat) {
  std::map<std::string, int> credited;
  for (const auto& [player, stats] : team.PlayerStats.Items) {
    if (stats.Get(stat) != 0) credited[player] = stats.Get(stat);
  }
  return credited;
}

std::map<std::string, int> Once(int player) { return {{std::to_string(player), 1}}; }

// A game played to its end and booked once gives one loss to the side that lost and at most one
// win and one save to the side that won. Six or more innings always give the win: the starter
// has his five innings by then, or a reliever took the lead; a shorter game may end with nobody
// in line for it. A save goes to a pitcher other than the winner.
TEST(WholeGameTest, EachGameCreditsOneLossAndAtMostOneWinAndSaveToTheRightSides) {
  sv::Debug::SetLevel("off");
  struct Case {
    int level;
    EMatchInnings innings;
  };
  const Case cases[] = {{1, EMatchInnings::nine}, {3, EMatchInnings::nine},
                        {5, EMatchInnings::nine}, {2, EMatchInnings::six},
                        {4, EMatchInnings::six},  {3, EMatchInnings::three},
                        {5, EMatchInnings::three}, {1, EMatchInnings::one}};
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      SimulatedGame played(seed, c.level, c.innings);
      ASSERT_TRUE(played.PlayAndBook().finished) << seed;
      const GameData& game = played.game();
      const bool homeWon = game.Scoreboard->HomeTeamScore > game.Scoreboard->VisitingTeamScore;
      const TeamData& winner = homeWon ? *game.HomeTeam : *game.VisitingTeam;
      const TeamData& loser = homeWon ? *game.VisitingTeam : *game.HomeTeam;
      const auto where = ::testing::Message()
                         << "level " << c.level << " innings " << static_cast<int>(c.innings)
                         << " seed " << seed;
      EXPECT_EQ(Credited(loser, EStats::Losses), Once(loser.PotentialLosingPitcher)) << where;
      EXPECT_TRUE(Credited(winner, EStats::Losses).empty()) << where;
      EXPECT_TRUE(Credited(loser, EStats::Wins).empty()) << where;
      EXPECT_TRUE(Credited(loser, EStats::Saves).empty()) << where;
      const bool longGame = game.ScheduledInnings() >= 6;
      if (longGame || winner.PotentialWinningPitcher != -1) {
        EXPECT_EQ(Credited(winner, EStats::Wins), Once(winner.PotentialWinningPitcher)) << where;
      } else {
        EXPECT_TRUE(Credited(winner, EStats::Wins).empty()) << where;
      }
      if (winner.PotentialSavePitcher != -1) {
        EXPECT_EQ(Credited(winner, EStats::Saves), Once(winner.PotentialSavePitcher)) << where;
        EXPECT_NE(winner.PotentialSavePitcher, winner.PotentialWinningPitcher) << where;
        EXPECT_EQ(winner.TeamStats.Get(EStats::Saves), 1) << where;
      } else {
        EXPECT_TRUE(Credited(winner, EStats::Saves).empty()) << where;
      }
      for (const TeamData* team : {&winner, &loser}) {
        EXPECT_LE(team->TeamStats.Get(EStats::CompleteGames), 1) << where;
        EXPECT_LE(team->TeamStats.Get(EStats::Shutouts), 1) << where;
      }
      sv::Debug::ClearLines();
    }
  }
  sv::Debug::SetLevel("info");
}

// The simulator leaves the crediting to the end of the game's booking: a caller that books the
// game after playing it, as the match does, credits each decision once.
TEST(WholeGameTest, PlayingAGameCreditsNoDecisionBeforeTheEndOfGameBooking) {
  sv::Debug::SetLevel("off");
  SimulatedGame played(3, 3, EMatchInnings::three);
  ASSERT_TRUE(played.Play().finished);
  const TeamData* teams[2] = {played.game().VisitingTeam.get(), played.game().HomeTeam.get()};
  for (const TeamData* team : teams) {
    for (const EStats stat : {EStats::Wins, EStats::Losses, EStats::Saves}) {
      EXPECT_TRUE(Credited(*team, stat).empty()) << static_cast<int>(stat);
    }
  }
  const int losing = teams[0]->PotentialLosingPitcher != -1 ? 0 : 1;
  ASSERT_NE(teams[losing]->PotentialLosingPitcher, -1);
  played.game().UpdateEndOfGamePlayerStatsForGivenGame();
  EXPECT_EQ(Credited(*teams[losing], EStats::Losses), Once(teams[losing]->PotentialLosingPitcher));
  sv::Debug::ClearLines();
  sv::Debug::SetLevel("info");
}

TEST(WholeGameTest, TheSameSeedPlaysTheSameGame) {
  sv::Debug::SetLevel("off");
  SimulatedGame first(77);
  const BoxScore a = first.Play();
  SimulatedGame second(77);
  const BoxScore b = second.Play();
  EXPECT_EQ(a.pitches, b.pitches);
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(a.runsByInning[side], b.runsByInning[side]);
    EXPECT_EQ(a.plateAppearances[side], b.plateAppearances[side]);
  }
  EXPECT_EQ(StatLines(*first.game().HomeTeam), StatLines(*second.game().HomeTeam));
  EXPECT_EQ(StatLines(*first.game().VisitingTeam), StatLines(*second.game().VisitingTeam));
  EXPECT_FALSE(StatLines(*first.game().HomeTeam).empty());
  SimulatedGame other(78);
  EXPECT_NE(other.Play().pitches, a.pitches) << "another seed plays another game";
  sv::Debug::ClearLines();
  sv::Debug::SetLevel("info");
}

// Every draw at the same point of its range: a pitcher who, aiming to walk, always misses.
class FixedDraws final : public RulesRandom {
 public:
  explicit FixedDraws(float t) : t_(t) {}
  float value() override { return t_; }
  float Range(float a, float b) override { return a + t_ * (b - a); }
  int Range(int a, int b) override { return b <= a ? a : a + static_cast<int>(t_ * (b - a)); }

 private:
  float t_;
};

TEST(WholeGameTest, AWalkOffEndsTheGameAtOnce) {
  SimulatedGame played(5);
  ScoreboardData& board = *played.game().Scoreboard;
  board.Inning = 9;
  board.InningHalf = EInningHalf::Bottom;
  board.HomeTeamScore = board.VisitingTeamScore = 3;
  const TeamData& home = *played.game().HomeTeam;
  board.PlayerOnFirst = board.EarnedRunPlayerOnFirst = (*home.BattingOrder)[6];
  board.PlayerOnSecond = board.EarnedRunPlayerOnSecond = (*home.BattingOrder)[7];
  board.PlayerOnThird = board.EarnedRunPlayerOnThird = (*home.BattingOrder)[8];
  FixedDraws draws(0.0f);  // a walk at-bat, every pitch wide, never a swing
  const BoxScore box = GameSimulator(played.app, draws).Play();
  EXPECT_TRUE(box.finished);
  EXPECT_EQ(box.pitches, 4);
  EXPECT_EQ(board.HomeTeamScore, 4);
  EXPECT_EQ(board.VisitingTeamScore, 3);
  EXPECT_EQ(board.Outs, 0);
  EXPECT_EQ(board.Inning, 9);
  EXPECT_EQ(home.TeamStats.Get(EStats::Walks), 1);
  EXPECT_EQ(home.TeamStats.Get(EStats::RBIs), 1);
  EXPECT_EQ(box.plateAppearances[1], 1) << "nobody bats after the winning run";
}

TEST(WholeGameTest, ARunnerOnFirstStealsOnTheUsersCallAndOnlyThen) {
  for (const bool steal : {true, false}) {
    SimulatedGame played(5);
    FixedDraws draws(0.0f);  // the stand-in would send every runner, and every steal is safe
    GameSimulator sim(played.app, draws);
    sim.Begin();
    sim.Substitute();
    ScoreboardData& board = *played.game().Scoreboard;
    board.PlayerOnFirst = board.EarnedRunPlayerOnFirst = (*played.game().VisitingTeam->BattingOrder)[8];
    sim.SetUserSteal(steal);
    sim.SetUserSwing(false, false);
    sim.PlayPitch();
    const EHitResult result = sim.sim().CurrentHitResult();
    EXPECT_EQ(result == EHitResult::SafeOnSteal, steal) << steal;
    EXPECT_NE(result, EHitResult::OutOnSteal) << steal;
  }
}

}  // namespace
}  // namespace baseball::testing
