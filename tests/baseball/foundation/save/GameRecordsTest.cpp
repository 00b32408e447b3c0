/*
 * Checks the records of a single game and the figures drawn from them: when it ends, who pitches
 * and who wins, what pitchers are credited with, and how counters become text. Most tests build a
 * GameData with the helpers below, change its scoreboard or teams and then ask the game. The
 * scoreboard holds the score by side and the teams hold their statistics by player, so a wrong
 * pairing of the two shows up in the results. The list of open games is tested last, including the
 * case where it has no list at all.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/baseball/foundation/fixtures/SaveFixture.h"
#include "baseball/foundation/save/GameDataList.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MyStatsData.h"

namespace baseball::testing {
namespace {

using GameRecords = SaveTest;

std::shared_ptr<GameData> Game(EMatchInnings innings, int inning, EInningHalf half, int outs,
                               int home, int visitors) {
  // A plain GameData has neither scoreboard nor teams, so they are made here before any test
  // writes to them.
  auto game = std::make_shared<GameData>();
  game->MatchInnings = innings;
  game->Scoreboard = std::make_shared<ScoreboardData>();
  game->Scoreboard->Inning = inning;
  game->Scoreboard->InningHalf = half;
  game->Scoreboard->Outs = outs;
  game->Scoreboard->HomeTeamScore = home;
  game->Scoreboard->VisitingTeamScore = visitors;
  game->HomeTeam = std::make_shared<TeamData>();
  game->VisitingTeam = std::make_shared<TeamData>();
  return game;
}

TEST_F(GameRecords, EndOfGame) {
  using H = EInningHalf;
  using I = EMatchInnings;
  struct Case {
    I innings;
    int inning;
    H half;
    int outs;
    int home;
    int visitors;
    bool over;
  };
  // A game can end only from its last chosen inning on. In the bottom half a home lead ends it at
  // once, even with no outs; otherwise three outs and a score that is not tied are needed. After
  // the top half, three outs end it only if the home team leads. So at 1-0 for the home team with
  // no outs, a six-inning game is over in the bottom of the sixth but not of the fifth.
  const Case cases[] = {
      {I::nine, 9, H::Bottom, 3, 3, 3, false},  // tied after nine: extra innings
      {I::nine, 10, H::Bottom, 0, 4, 3, true},  // walk-off in the tenth
      {I::nine, 10, H::Top, 3, 4, 3, true},
      {I::nine, 9, H::Top, 3, 2, 1, true},      // the home team need not bat
      {I::nine, 9, H::Top, 2, 2, 1, false},
      {I::nine, 9, H::Top, 3, 1, 2, false},     // the home team still bats
      {I::nine, 9, H::Bottom, 2, 1, 2, false},
      {I::nine, 9, H::Bottom, 3, 1, 2, true},
      {I::nine, 8, H::Bottom, 3, 0, 9, false},
      {I::three, 3, H::Bottom, 3, 0, 1, true},
      {I::three, 2, H::Bottom, 3, 0, 1, false},
      {I::one, 1, H::Top, 3, 1, 0, true},
      {I::six, 6, H::Bottom, 0, 1, 0, true},
      {I::six, 5, H::Bottom, 0, 1, 0, false},
      {static_cast<I>(7), 8, H::Bottom, 3, 0, 1, false},  // an unknown choice counts as nine
      {static_cast<I>(7), 9, H::Bottom, 3, 0, 1, true},
  };
  for (const Case& c : cases) {
    const auto game = Game(c.innings, c.inning, c.half, c.outs, c.home, c.visitors);
    EXPECT_EQ(game->IsGameNowOver(), c.over)
        << static_cast<int>(c.innings) << " " << c.inning << " " << static_cast<int>(c.half)
        << " outs " << c.outs << " " << c.home << "-" << c.visitors;
  }
}

TEST_F(GameRecords, TeamsAndSidesFollowTheInningHalf) {
  const auto game = Game(EMatchInnings::nine, 1, EInningHalf::Top, 0, 0, 0);
  // The user's side is found by this name, so the other team needs a different one.
  game->HomeTeam->UserName = GlobeData::UserName;
  game->VisitingTeam->UserName = "Rivals";
  // The visitors bat in the top half, so the home team pitches; the two swap in the bottom half.
  EXPECT_EQ(game->PitchingTeam(), game->HomeTeam);
  EXPECT_EQ(game->HittingTeam(), game->VisitingTeam);
  EXPECT_FALSE(game->IsCurrentHomeTeamHitting());
  EXPECT_FALSE(game->IsCurrentUserVisitingTeam());
  game->Scoreboard->InningHalf = EInningHalf::Bottom;
  EXPECT_EQ(game->PitchingTeam(), game->VisitingTeam);
  EXPECT_TRUE(game->IsCurrentHomeTeamHitting());
  EXPECT_FALSE(game->IsPlayerWin());  // the home user needs the lead
  game->Scoreboard->HomeTeamScore = 1;
  EXPECT_TRUE(game->IsPlayerWin());
  // Only the teams change places; the score stays with its side. The user is now the visitor and
  // trails 0-1.
  std::swap(game->HomeTeam, game->VisitingTeam);
  EXPECT_TRUE(game->IsCurrentUserVisitingTeam());
  EXPECT_FALSE(game->IsPlayerWin());
  game->Scoreboard->VisitingTeamScore = 1;
  EXPECT_TRUE(game->IsPlayerWin());  // a visiting user counts a tie as a lead
}

TEST_F(GameRecords, RunnersOnBase) {
  const auto game = Game(EMatchInnings::nine, 1, EInningHalf::Top, 0, 0, 0);
  // -1 marks an empty base and any player id a runner. Only bases 1 to 3 exist, so 0 and 4 answer
  // false and raise no error.
  game->Scoreboard->PlayerOnFirst = -1;
  game->Scoreboard->PlayerOnSecond = 17;
  game->Scoreboard->PlayerOnThird = -1;
  EXPECT_FALSE(game->ManOnBase(1));
  EXPECT_TRUE(game->ManOnBase(2));
  EXPECT_FALSE(game->ManOnBase(3));
  EXPECT_FALSE(game->ManOnBase(0));
  EXPECT_FALSE(game->ManOnBase(4));
}

TEST_F(GameRecords, NewGameWithoutScoreboardIsSafe) {
  GameData game;
  EXPECT_FALSE(game.IsGameNowOver());
  EXPECT_EQ(game.PitchingTeam(), nullptr);
  EXPECT_FALSE(game.IsCurrentUserVisitingTeam());
  // There is nothing to check afterwards: the test passes if the call returns without touching the
  // absent scoreboard and teams.
  game.UpdateEndOfGamePlayerStatsForGivenGame();
}

// The home team's game: a starter (id 1) who pitched `starterOuts`, the team's outs and score.
std::shared_ptr<GameData> PitchedGame(int starterOuts, int teamOuts, int allowed) {
  // The home team has 3 runs after the top of the ninth, so with fewer than 3 allowed it has won
  // and need not bat again.
  auto game = Game(EMatchInnings::nine, 9, EInningHalf::Top, 3, 3, allowed);
  TeamData& home = *game->HomeTeam;
  home.PotentialWinningPitcher = 1;
  // -1 means that nobody is in line for this credit.
  home.PotentialLosingPitcher = -1;
  home.PotentialSavePitcher = -1;
  home.PlayerStats.Set(5, EStats::AtBats, 4);  // a batter comes first in the map
  // Only player 1 has a started game, which tells him apart from batter 5 and reliever 2.
  home.PlayerStats.Set(1, EStats::GamesStarted, 1);
  home.PlayerStats.Set(1, EStats::OutsPitched, starterOuts);
  // The reliever gets the outs that are left, which is 0 when the starter went all the way.
  home.PlayerStats.Set(2, EStats::OutsPitched, teamOuts - starterOuts);
  home.TeamStats.Set(EStats::OutsPitched, teamOuts);
  TeamData& visitors = *game->VisitingTeam;
  visitors.PotentialWinningPitcher = -1;
  visitors.PotentialLosingPitcher = 30;
  visitors.PotentialSavePitcher = -1;
  return game;
}

TEST_F(GameRecords, CompleteGamesAndShutouts) {
  struct Case {
    int starterOuts;
    int teamOuts;
    int allowed;
    int starterCG, starterSHO, teamCG, teamSHO;
  };
  // A complete game needs the starter to have all the team's outs, and at least 24 of them. His
  // shutout also needs no runs allowed. The team's shutout does not depend on who pitched, but 23
  // outs are too few for that as well.
  const Case cases[] = {
      {27, 27, 0, 1, 1, 1, 1},  // all 27 outs of a 3-0 win
      {26, 27, 0, 0, 0, 0, 1},  // relieved in the ninth: only the team's shutout
      {27, 27, 1, 1, 0, 1, 0},
      {24, 24, 0, 1, 1, 1, 1},  // eight innings in the field are enough
      {23, 23, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const auto game = PitchedGame(c.starterOuts, c.teamOuts, c.allowed);
    game->UpdateEndOfGamePlayerStatsForGivenGame();
    const TeamData& home = *game->HomeTeam;
    EXPECT_EQ(home.PlayerStats.Get(1, EStats::CompleteGames), c.starterCG) << c.starterOuts;
    EXPECT_EQ(home.PlayerStats.Get(1, EStats::Shutouts), c.starterSHO) << c.starterOuts;
    EXPECT_EQ(home.TeamStats.Get(EStats::CompleteGames), c.teamCG) << c.starterOuts;
    EXPECT_EQ(home.TeamStats.Get(EStats::Shutouts), c.teamSHO) << c.starterOuts;
    // The win and the loss are credited in every row, however long the starter lasted.
    EXPECT_EQ(home.PlayerStats.Get(1, EStats::Wins), 1);
    EXPECT_EQ(game->VisitingTeam->PlayerStats.Get(30, EStats::Losses), 1);
    // The visitors gave up 3 runs, so their side must not get a shutout along with the home team.
    EXPECT_EQ(game->VisitingTeam->TeamStats.Get(EStats::Shutouts), 0);
  }
}

TEST_F(GameRecords, SaveCountsForPitcherAndTeam) {
  // The starter gets 20 outs and reliever 2 the other 7 in a 3-1 win. The helper leaves the save
  // open, so the reliever is named here, before the update reads it.
  const auto game = PitchedGame(20, 27, 1);
  game->HomeTeam->PotentialSavePitcher = 2;
  game->UpdateEndOfGamePlayerStatsForGivenGame();
  EXPECT_EQ(game->HomeTeam->PlayerStats.Get(2, EStats::Saves), 1);
  EXPECT_EQ(game->HomeTeam->TeamStats.Get(EStats::Saves), 1);
}

TEST_F(GameRecords, StatisticsMaps) {
  Stats stats;
  // Adding to a missing entry starts from 0, and the entry is stored under the enum's name, so
  // text and enum reach the same value.
  stats.AddTo(EStats::Walks, 1);
  EXPECT_EQ(stats.Items.Keys(), (std::vector<std::string>{"Walks"}));
  EXPECT_EQ(stats.Get("Walks"), 1);
  EXPECT_EQ(stats.Get(EStats::Hits), 0);
  stats.Set(EStats::Walks, 7);
  EXPECT_EQ(stats.Get(EStats::Walks), 7);

  DictionaryOfStats players;
  EXPECT_EQ(players.Get(4, EStats::Runs), 0);
  players.AddTo(4, "Runs", 2);
  // The id as a number and as text is the same key, so 2 + 1 gives 3 under one entry.
  players.AddTo("4", EStats::Runs, 1);
  EXPECT_EQ(players.Get(4, EStats::Runs), 3);
  EXPECT_EQ(players.Items.Keys(), (std::vector<std::string>{"4"}));
  EXPECT_EQ(ToString(EStats::PitchingWalks), "PitchingWalks");
  EXPECT_EQ(ToString(EStats::GamesPlayed), "GamesPlayed");
  // A value without a name is written as its number, so it still gives a usable key.
  EXPECT_EQ(ToString(static_cast<EStats>(40)), "40");
}

TEST_F(GameRecords, TeamCounterTexts) {
  struct Case {
    std::vector<int> counters;
    ETeamStats stat;
    std::string text;
  };
  // Counter 0 holds the games, 1 the wins and 4 the titles; losses are games less wins, 10 - 6 =
  // 4. A team without games shows 1.000, and a share below 1 loses its leading zero. For 7 wins in
  // 80, rounding the exact stored float to three places would give .087, so the expected .088
  // depends on how the rounding is done. A list that is too short reads as 0 for the missing
  // counter.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, ETeamStats::PCT, "1.000"},
      {{4, 2, 0, 0, 0}, ETeamStats::PCT, ".500"},
      {{4, 0, 0, 0, 0}, ETeamStats::PCT, ".000"},
      {{3, 1, 0, 0, 0}, ETeamStats::PCT, ".333"},
      {{3, 2, 0, 0, 0}, ETeamStats::PCT, ".667"},
      {{16, 1, 0, 0, 0}, ETeamStats::PCT, ".063"},  // half away from zero
      {{80, 7, 0, 0, 0}, ETeamStats::PCT, ".088"},  // 0.0875f is stored below 0.0875
      {{8, 1, 0, 0, 0}, ETeamStats::PCT, ".125"},
      {{162, 100, 0, 0, 0}, ETeamStats::PCT, ".617"},
      {{4, 4, 0, 0, 0}, ETeamStats::PCT, "1.000"},
      {{10, 6, 0, 0, 2}, ETeamStats::Losses, "4"},
      {{10, 6, 0, 0, 2}, ETeamStats::Champions, "2"},
      {{10, 6, 0, 0, 2}, ETeamStats::GamesPlayed, "10"},
      {{10}, ETeamStats::Wins, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MyStatsData::GetStatsByArry(c.counters, c.stat), c.text) << c.text;
  }
}

TEST_F(GameRecords, PitcherStaminaInBars) {
  TestTables tables({}, {{1, "SP", 5}, {2, "SRP", 5}});
  TeamData team;
  struct Case {
    int pitcher;
    int vitality;
    int bars;
  };
  // A starter (SP) shows 100 bars at 320 and the others here at 160, with fractions cut off: 15
  // gives 4.69, so 4, for the starter and 9.375, so 9, for the reliever. Values below zero show 0.
  // Pitcher 99 is in no table and is measured against 160.
  const Case cases[] = {{1, 160, 50}, {2, 160, 100}, {1, 15, 4}, {2, 15, 9}, {1, -40, 0}, {99, 16, 10}};
  for (const Case& c : cases) {
    team.Pitcher = c.pitcher;
    team.CurrentPitcherVitality = c.vitality;
    EXPECT_EQ(team.GetPitcherVitality(), c.bars) << c.pitcher << " " << c.vitality;
  }
}

TEST_F(GameRecords, OpenGameListKeepsOneGamePerId) {
  GameDataList list;
  auto quick = std::make_shared<GameData>();
  quick->ID = "QuickGame";
  auto league = std::make_shared<GameData>();
  league->ID = "LeagueGame";
  auto nextQuick = std::make_shared<GameData>();
  nextQuick->ID = "QuickGame";
  list.Store(quick);
  list.Store(league);
  // It has the same ID as the first game, so it takes that game's place and the list stays at two.
  list.Store(nextQuick);
  ASSERT_EQ(list.dataList->size(), 2u);
  EXPECT_EQ(list.dataList->front(), nextQuick);  // replaced in place
  EXPECT_EQ(list.GetByID("QuickGame"), nextQuick);
  EXPECT_EQ(list.GetByID("CupGame"), nullptr);

  auto copy = std::make_shared<GameData>(*league);
  list.Remove(copy);  // an equal copy is not the stored object: nothing goes
  EXPECT_EQ(list.dataList->size(), 2u);
  list.Remove(league);
  EXPECT_EQ(list.GetByID("LeagueGame"), nullptr);
  // Given a text, Remove goes by ID; given a game, it goes by the very object.
  list.Remove("QuickGame");
  EXPECT_TRUE(list.dataList->empty());

  // From here there is no list at all, which is not the same as an empty one. Store drops the game
  // and does not create a list, so the saved text still says null and not [].
  list.dataList.reset();
  list.Store(quick);
  list.Remove("QuickGame");
  EXPECT_EQ(list.GetByID("QuickGame"), nullptr);
  EXPECT_EQ(list.ToJsonString(), "{\"prefsKey\":\"GameDataList\",\"dataList\":null}");
}

}  // namespace
}  // namespace baseball::testing
