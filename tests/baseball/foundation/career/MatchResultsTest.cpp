/*
 * Checks what happens when a finished game is booked: counters, task events, cup progress,
 * difficulty, the open-game list and the single save. It also covers the automatic simulation that
 * supplies scores and the rewards paid afterwards. Random rules are tested by seeding the
 * generator, looking at the draw, seeding it again and letting the rule take the same draw. That
 * works only while a rule's deciding draw is its first one, so an added earlier draw would break
 * these tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "tests/baseball/foundation/fixtures/CareerFixture.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"

namespace baseball::testing {
namespace {

using K = ETask;
using Stat = ETeamStats;

// The counters are plain vectors indexed by the statistic, so the enum is cast to its position.
int At(const std::vector<int>& counters, Stat stat) { return counters[static_cast<size_t>(stat)]; }

// The first seed from `from` on whose first draw in [0, 1] passes the test.
uint32_t SeedWhoseFirstDraw(const std::function<bool(float)>& test, uint32_t from = 1) {
  // The loop has no upper bound, so the test must be one that some seed can pass. The second
  // InitState undoes the trial draw: the caller's next draw is the one that passed.
  for (uint32_t seed = from;; ++seed) {
    sv::Random::InitState(seed);
    if (test(sv::Random::value())) {
      sv::Random::InitState(seed);
      return seed;
    }
  }
}

class MatchResults : public CareerTest {};

TEST_F(MatchResults, AnAutomaticQuickWinBooksScoresCountersDifficultyAndRemovesTheOpenGame) {
  root().StoreManager->gameDataList->Store(StartGame(EMatchType::QuickGame));
  root().ActiveGame = nullptr;  // an automatic game: the ready screen's record stays open
  TaskEventLog log;
  root().StoreMatchupGameResult(EMatchType::QuickGame, true, true, 4, 0, 9);
  // The comparison is exact, so an extra event, a missing one or a changed order fails. The
  // Shutout and ShutoutAndScores entries are there because the opponent scored 0.
  const std::vector<TaskEventLog::Entry> expected = {
      {K::Scores, 4, -1, -1},           {K::ScoresPerGame, 4, -1, -1}, {K::Shutout, -1, -1, -1},
      {K::ShutoutAndScores, 4, -1, -1}, {K::Behavior, 1, 2, -1},       {K::Behavior, 1, 5, -1},
      {K::WinGame, 1, 0, -1},           {K::WinGame, 1, 3, -1}};
  EXPECT_EQ(log.events, expected);
  // A reference, so the checks after the second and third games read the updated counters.
  const MyStatsData& stats = team().statsData;
  EXPECT_EQ(At(stats.allGame, Stat::GamesPlayed), 1);
  EXPECT_EQ(At(stats.allGame, Stat::Wins), 1);
  EXPECT_EQ(At(stats.quickGame, Stat::GamesPlayed), 1);
  EXPECT_EQ(At(stats.quickGame, Stat::Wins), 1);
  EXPECT_EQ(At(stats.season, Stat::GamesPlayed), 0);
  EXPECT_EQ(team().quickData.ContinuousNum(), 1);
  EXPECT_EQ(root().StoreManager->gameDataList->GetByID("QuickGame"), nullptr);
  EXPECT_TRUE(sv::Debug::Contains("QuickMacth GameWin 1"));
  EXPECT_TRUE(sv::Debug::Contains("QuickMacth GameFinish 1"));
  // One booking makes one save, however many counters it changes.
  EXPECT_EQ(flushes, 1);

  // A second win in a row raises the difficulty; a loss books no win.
  TaskEventLog second;
  root().StoreMatchupGameResult(EMatchType::QuickGame, true, true, 2, 1, 5);
  EXPECT_EQ(team().quickData.difficulty, 2);
  // This log began after the first game, so it has seen only the 2-1 win, where the opponent
  // scored.
  EXPECT_EQ(second.Count(K::Shutout), 0u);
  root().StoreMatchupGameResult(EMatchType::QuickGame, false, true, 0, 3, 2);
  EXPECT_EQ(At(stats.quickGame, Stat::GamesPlayed), 3);
  EXPECT_EQ(At(stats.quickGame, Stat::Wins), 2);
  EXPECT_EQ(flushes, 3);
}

TEST_F(MatchResults, APlayedGameReadsItsScoreAndACompleteGameCountsBehaviourSixteen) {
  for (bool pitchingChange : {false, true}) {
    const auto game = StartGame(EMatchType::QuickGame);
    // StartGame puts the user at home, so the home score is the user's. The call below passes -1
    // for its scores and the booking takes 6-0 from this scoreboard.
    game->Scoreboard->HomeTeamScore = 6;
    game->Scoreboard->VisitingTeamScore = 0;
    // One used pitcher on the user's team is enough to make the game incomplete, and both
    // behaviour events for 16 must then be absent.
    if (pitchingChange) game->HomeTeam->UsedPitchers = std::vector<int>{1301, 0, 0, 0, 0};
    TaskEventLog log;
    root().StoreMatchupGameResult(EMatchType::QuickGame, true, false, -1, -1, -1);
    EXPECT_EQ(log.Count(K::Scores), 0u);  // counted play by play
    EXPECT_TRUE(log.Has(K::ScoresPerGame, 6));
    EXPECT_TRUE(log.Has(K::ShutoutAndScores, 6));
    EXPECT_EQ(log.Has(K::Behavior, 1, 16), !pitchingChange);
    EXPECT_EQ(log.Has(K::BehaviorGame, 1, 3, 16), !pitchingChange);
    // The game being played leaves the open-game list.
    EXPECT_EQ(root().StoreManager->gameDataList->GetByID("QuickGame"), nullptr);
  }
}

TEST_F(MatchResults, ScoresOfTheActiveGameFollowTheUsersSide) {
  // With no active game the score reads -1 and the game does not count as complete.
  EXPECT_EQ(root().GetOpScore(), -1);
  EXPECT_FALSE(root().IsCompleteGame());
  const auto game = StartGame(EMatchType::LeagueGame);
  game->Scoreboard->HomeTeamScore = 3;
  game->Scoreboard->VisitingTeamScore = 5;
  EXPECT_EQ(root().GetUserScore(), 3);
  EXPECT_EQ(root().GetOpScore(), 5);
  // Only the teams change sides and the scoreboard stays 3-5, so the user, now visiting, must read
  // 5. The side is found from the team, not assumed to be home.
  std::swap(game->HomeTeam, game->VisitingTeam);
  EXPECT_EQ(root().GetUserScore(), 5);
  EXPECT_EQ(root().GetOpScore(), 3);
  EXPECT_TRUE(root().IsCompleteGame());
}

class CupBooking : public CareerTest {
 protected:
  void SetUp() override {
    CareerTest::SetUp();
    team().cupDiffNum = 2;
    team().cupData = tables().GetMyCupData(2);
  }
};

TEST_F(CupBooking, WinsMoveThroughTheRoundsAndTheFinalWinIsTheTitle) {
  TaskEventLog log;
  root().StoreMatchupGameResult(EMatchType::CupGame, true, true, 3, 1, 7);
  // Rounds count from 0 while the event counts from 1: winning round 0 moves the cup to round 1
  // and reports 2.
  EXPECT_EQ(team().cupData->roundNum, 1);
  EXPECT_TRUE(log.Has(K::CupRound, 2));
  EXPECT_TRUE(sv::Debug::Contains("Cup CupStart 20"));
  EXPECT_TRUE(sv::Debug::Contains("Cup Finished 200"));
  EXPECT_FALSE(team().matchResult);
  // Jumps straight to the final, the last of rounds 0 to 3, without booking the games between.
  // That is why the counters below show two wins and the store two saves.
  team().cupData->roundNum = 3;
  root().StoreMatchupGameResult(EMatchType::CupGame, true, true, 3, 2, 7);
  EXPECT_TRUE(sv::Debug::Contains("Win xxxxxxxxxxxxx"));
  ASSERT_TRUE(team().matchResult);
  EXPECT_EQ(team().matchResult->type, 2);
  EXPECT_EQ(team().matchResult->rank, 5);
  // The final win does not advance the round: 4 would lie past the four opponents of the cup. The
  // title shows in the result's rank 5 instead.
  EXPECT_EQ(team().cupData->roundNum, 3);
  EXPECT_TRUE(team().cupData);  // the shell closes the cup after the result
  EXPECT_EQ(At(team().statsData.cup, Stat::Champions), 1);
  EXPECT_EQ(At(team().statsData.cup, Stat::Wins), 2);
  EXPECT_TRUE(log.Has(K::CupRound, 5));
  EXPECT_EQ(flushes, 2);
}

TEST_F(CupBooking, ALossEndsTheCupAtItsRound) {
  // The cup is still there after the first loss, so the second pass reuses it with another round.
  // Losing round 0 gives rank 1, and losing round 2 replaces that result with rank 3.
  for (int round : {0, 2}) {
    team().cupData->roundNum = round;
    TaskEventLog log;
    root().StoreMatchupGameResult(EMatchType::CupGame, false, true, 0, 4, 3);
    EXPECT_TRUE(sv::Debug::Contains("Lose " + std::to_string(round + 1)));
    EXPECT_EQ(team().matchResult->type, 2);
    EXPECT_EQ(team().matchResult->rank, round + 1);
    EXPECT_TRUE(log.Has(K::CupRound, round + 1));
    EXPECT_EQ(team().cupData->roundNum, round);
    // The logged number is 10 x (round + 20), plus 1 for a loss: round 0 gives 201 and round 2
    // gives 221. The win in round 0 in the test above logs 200.
    EXPECT_TRUE(sv::Debug::Contains("Cup Finished " + std::to_string(10 * (round + 20) + 1)));
  }
}

TEST_F(CupBooking, AGameWithoutItsCupOrSeasonBooksTheCountersAndSavesWithAWarning) {
  team().cupData = nullptr;
  team().seasonData = nullptr;
  root().StoreMatchupGameResult(EMatchType::CupGame, true, true, 2, 0, 4);
  // This game has neither a season nor an active game to read a score from, and it must still
  // count as played and be saved.
  root().StoreMatchupGameResult(EMatchType::LeagueGame, false, false, -1, -1, -1);
  EXPECT_TRUE(sv::Debug::Contains("a cup game was booked with no cup running"));
  EXPECT_TRUE(sv::Debug::Contains("a league game was booked with no season running"));
  EXPECT_EQ(At(team().statsData.cup, Stat::Wins), 1);
  EXPECT_EQ(At(team().statsData.season, Stat::GamesPlayed), 1);
  EXPECT_FALSE(team().matchResult);
  EXPECT_EQ(flushes, 2);
  // The two messages are expected, but below the error level.
  EXPECT_EQ(test::ErrorLines(), 0u);
}

TEST_F(CupBooking, ANewCupHasFourDifferentLevelOneTeams) {
  for (int level = 1; level <= 8; ++level) {
    const auto cup = tables().GetMyCupData(level);
    ASSERT_TRUE(cup);
    EXPECT_EQ(cup->roundNum, 0);
    EXPECT_EQ(cup->resetNum, -1);
    ASSERT_EQ(cup->rosterData->size(), 4u);
    std::set<int> teams;
    for (const auto& roster : *cup->rosterData) {
      ASSERT_TRUE(roster);
      EXPECT_GE(roster->ID, 0);
      EXPECT_LE(roster->ID, 16);
      // The name is looked up at level 1 whatever the level of the cup, so a harder cup still
      // draws its teams from the first level.
      EXPECT_EQ(roster->Name, tables().SeasonDataList.GetSeasonTeamName(1, roster->ID));
      EXPECT_NE(roster->SP1, 0);
      teams.insert(roster->ID);
    }
    EXPECT_EQ(teams.size(), 4u);
  }
  // A level without a cup gives null, so callers have to check the result.
  EXPECT_EQ(tables().GetMyCupData(20), nullptr);
}

// Rosters of the strongest batters and pitchers of the tables (12 batters, 10 pitchers), or of
// one kind only with the other slots empty.
RosterData Strongest(const StorageManager& tables, bool batters, bool pitchers, int skip = 0) {
  // Sorts pointers into the table, best sum first, and drops the first skip players. With skip 30
  // the batters are those ranked 31 to 42. The slots below are filled unchecked, so the table must
  // hold at least skip + 12 batters and skip + 10 pitchers.
  const auto best = [&](const PlayerDataList& table, auto sum) {
    std::vector<const PlayerData*> players;
    for (const PlayerData& p : table.Players()) players.push_back(&p);
    // A stable sort keeps table order between equal sums, so the same tables give the same roster
    // everywhere.
    std::stable_sort(players.begin(), players.end(),
                     [&](auto* a, auto* b) { return sum(*a) > sum(*b); });
    return std::vector<const PlayerData*>(players.begin() + skip, players.end());
  };
  RosterData roster;
  if (batters) {
    const auto hitters = best(tables.BatterDataList, [](const PlayerData& p) {
      return p.HittingRating + p.PowerRating + p.SpeedRating;
    });
    for (int slot = 0; slot < 12; ++slot) {
      roster.SetRosterPositionPlayer(hitters[static_cast<size_t>(slot)]->ID,
                                     static_cast<ERosterPositionType>(slot));
    }
  }
  if (pitchers) {
    const auto arms = best(tables.PitcherDataList, [](const PlayerData& p) {
      return p.ArmRating + p.StuffRating + p.ControlRating;
    });
    // Pitchers fill slots 12 to 21, right after the twelve batters, hence the - 12 when reading
    // the sorted list.
    for (int slot = 12; slot < 22; ++slot) {
      roster.SetRosterPositionPlayer(arms[static_cast<size_t>(slot - 12)]->ID,
                                     static_cast<ERosterPositionType>(slot));
    }
  }
  return roster;
}

TEST_F(MatchResults, TheInningChanceStopsAtSixtyAndAtOnePercent) {
  // An empty roster neither bats nor pitches, so against it the chance depends on the other side
  // alone.
  const RosterData none;
  const RosterData best = Strongest(tables(), true, true);
  const RosterData weaker = Strongest(tables(), true, true, 30);
  ASSERT_GT(best.GetAvgBat(), weaker.GetAvgBat());
  ASSERT_GT(best.GetAvgPitch(), weaker.GetAvgPitch());
  // These guards keep the test meaningful if the tables change. The chance starts at 20, rises
  // with the batting average and falls with the opposing pitching average; even the weaker roster
  // must reach both bounds, or the two rosters could give different games.
  ASSERT_GE(weaker.GetAvgBat() + 20, 60);   // the team always scores in 60 % of innings
  ASSERT_LE(20 - weaker.GetAvgPitch(), 1);  // its opponent in 1 %
  // Beyond the bounds a stronger side changes nothing: the same draws give the same game.
  const auto play = [&](const RosterData& a, const RosterData& b, uint32_t seed) {
    sv::Random::InitState(seed);
    int s1 = 0, s2 = 0;
    root().AutoGame(a, b, s1, s2);
    return std::pair(s1, s2);
  };
  long runs = 0;
  long against = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    const auto game = play(best, none, seed);
    // Equal seeds give equal draws, so any difference here would mean that strength beyond a bound
    // still counts.
    EXPECT_EQ(game, play(weaker, none, seed));
    runs += game.first;
    against += game.second;
  }
  // 9 innings x 60 % (and x 1 %) x 2.43 runs a scoring inning.
  EXPECT_NEAR(runs / 400.0, 13.1, 1.0);
  // The 2.43 is the mean of the run weights tested below: 50 x 1 + 20 x 2 + 10 x 3 and so on up to
  // 1 x 10 makes 243 in 100 draws. Here 9 x 0.01 x 2.43 is about 0.22.
  EXPECT_NEAR(against / 400.0, 0.22, 0.15);
  // Two empty rosters sit between the bounds, so this game must differ from the one at the bounds
  // on the same seed.
  EXPECT_NE(play(best, none, 9), play(none, none, 9));
}

TEST_F(MatchResults, RosterOneWinsEveryTieByARunItDidNotScore) {
  // Pitchers without batters hold both sides at the lowest chance, which makes ties common.
  const RosterData arms = Strongest(tables(), false, true);
  int oneNil = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    sv::Random::InitState(seed);
    int s1 = -1, s2 = -1;
    const bool won = root().AutoGame(arms, arms, s1, s2);
    EXPECT_NE(s1, s2);
    EXPECT_EQ(won, s1 > s2);
    oneNil += s1 == 1 && s2 == 0;
  }
  // Both sides score in 1 % of innings: most games end 0-0 and go to roster 1 by 1-0.
  EXPECT_GT(oneNil, 150);
}

TEST_F(MatchResults, GetScoreMapsTheDrawThroughTheRunWeights) {
  const auto expected = [](int r) {
    // Running sums of the weights: upper_bound counts the bounds not above the draw, and one more
    // is the number of runs. A draw of 69 passes only the bound 50 and gives 2 runs; a draw of 70
    // passes two and gives 3.
    const std::vector<int> bounds = {50, 70, 80, 85, 89, 92, 95, 97, 99, 100};
    return static_cast<int>(std::upper_bound(bounds.begin(), bounds.end(), r) - bounds.begin()) + 1;
  };
  std::set<int> draws;
  // Seeds are tried until each of the 100 possible draws has come up, with 3000 as a stop; the
  // size check afterwards tells which of the two ended the loop.
  for (uint32_t seed = 1; seed <= 3000 && draws.size() < 100; ++seed) {
    sv::Random::InitState(seed);
    const int r = sv::Random::Range(0, 100);
    // Seeding again makes GetScore take the draw just read into r.
    sv::Random::InitState(seed);
    ASSERT_EQ(root().GetScore(), expected(r)) << r;
    draws.insert(r);
  }
  EXPECT_EQ(draws.size(), 100u);
  EXPECT_EQ(expected(49), 1);
  EXPECT_EQ(expected(50), 2);
  EXPECT_EQ(expected(99), 10);
}

TEST_F(MatchResults, TheGameRewardIsInningsTimesTheDifficultyBonus) {
  const auto money = [&](bool win) {
    // A first draw of at most 0.9 selects money, so the amounts below do not depend on luck. The
    // generator is left seeded for GetGameReward.
    SeedWhoseFirstDraw([](float u) { return u <= 0.9f; });
    const RewardData reward = root().GetGameReward(win);
    EXPECT_EQ(reward.type, 3);
    return reward.num;
  };
  StartGame(EMatchType::QuickGame, EMatchInnings::one);
  EXPECT_EQ(money(false), 60);
  EXPECT_EQ(money(true), 110);
  StartGame(EMatchType::LeagueGame, EMatchInnings::nine);
  team().seasonDiffNum = 3;
  // An inning is worth 100 for a win and 50 for a loss, plus the bonus. Season difficulty 3 adds
  // 14, so nine innings pay 9 x 114 = 1026; the quick game above adds 10, so its single inning
  // pays 60 or 110.
  EXPECT_EQ(money(true), 1026);
  StartGame(EMatchType::CupGame, EMatchInnings::three);
  team().cupDiffNum = 8;
  EXPECT_EQ(money(false), 3 * (24 + 50));
  // Without a game: the shell's match type and nine innings; without the shell no bonus.
  root().ActiveGame = nullptr;
  EXPECT_EQ(money(true), 900);
  {
    sv::GameObject::Create("ShellManager")->AddComponent<RecordingShell>()->matchType =
        EMatchType::CupGame;
    EXPECT_EQ(money(true), 9 * 124);
  }
  // One draw in ten pays an item of pack 9 instead.
  SeedWhoseFirstDraw([](float u) { return u > 0.9f; });
  const RewardData item = root().GetGameReward(true);
  EXPECT_NE(item.type, 3);
}

TEST_F(MatchResults, SeasonAndPlayoffRewardsAtTheirEdges) {
  struct Money {
    int difficulty, wins;
    bool isShort;
    int expected;
  };
  // A win pays 50, 75 or 100 by band, and the band's rate applies to all wins: 10 wins pay 500,
  // but 11 pay 11 x 75 = 825. The bands change at 11 and 21 wins in a long season and at 4 and 7
  // in a short one. Difficulty multiplies by 1 plus 0.2 for each level above 1, so level 8 pays
  // 2.4 x 30 x 100 = 7200.
  for (const Money& m : std::vector<Money>{{1, 10, false, 500},
                                           {1, 11, false, 825},
                                           {1, 21, false, 2100},
                                           {1, 3, true, 150},
                                           {1, 4, true, 300},
                                           {1, 7, true, 700},
                                           {3, 7, false, 490},  // 1.4 x 7 x 50 exactly
                                           {4, 5, false, 400},
                                           {8, 30, false, 7200},
                                           {8, 0, true, 0}}) {
    team().seasonDiffNum = m.difficulty;
    const RewardData reward = root().GetRegularSeasonMoney(m.wins, m.isShort);
    EXPECT_EQ(reward.type, 3);
    EXPECT_EQ(reward.num, m.expected) << m.difficulty << " " << m.wins;
  }
  struct Gems {
    int difficulty, rank;
    bool isShort;
    int expected;
  };
  // The same difficulty factor applies to gems. Rank 4 is worth 40 in a short season and 200 in a
  // long one, so level 8 pays 2.4 x 40 = 96 and level 3 pays 1.4 x 200 = 280.
  for (const Gems& g : std::vector<Gems>{{8, 4, true, 96},
                                         {1, 1, false, 50},
                                         {4, 3, false, 160},
                                         {2, 2, true, 18},
                                         {3, 4, false, 280},
                                         {6, 1, true, 20}}) {
    team().seasonDiffNum = g.difficulty;
    const RewardData reward = root().GetPlayoffsGem(g.rank, g.isShort);
    EXPECT_EQ(reward.type, 2);
    EXPECT_EQ(reward.num, g.expected) << g.difficulty << " " << g.rank;
  }
}

TEST_F(MatchResults, InningTicketsForTheRegularSeasonByBand) {
  struct Band {
    int wins;
    bool isShort;
    int low, high;
  };
  // The rows sit on both sides of each band edge, which are the same edges as for the money.
  for (const Band& b : std::vector<Band>{{3, true, 1, 1},
                                         {4, true, 1, 3},
                                         {6, true, 1, 3},
                                         {7, true, 2, 4},
                                         {10, false, 2, 4},
                                         {11, false, 4, 6},
                                         {20, false, 4, 6},
                                         {21, false, 8, 10}}) {
    std::set<int> seen;
    // A band holds at most three values, so 200 draws are ample to meet both of its ends.
    for (int i = 0; i < 200; ++i) {
      const RewardData reward = root().GetRegularSeasonAuto(b.wins, b.isShort);
      ASSERT_EQ(reward.type, 0);
      ASSERT_EQ(reward.id, 1);
      seen.insert(reward.num);
    }
    // The set is sorted, so its first and last elements are the lowest and highest number drawn.
    EXPECT_EQ(*seen.begin(), b.low) << b.wins;
    EXPECT_EQ(*seen.rbegin(), b.high) << b.wins;
  }
}

TEST_F(MatchResults, TheExtraPlayoffPrizeIsTheFirstClassWhoseRunningSumReachesTheDraw) {
  team().seasonDiffNum = 1;
  // Running sums at difficulty 1, in the order of the prizes below: the classes have 1, 10, 30, 29
  // and 30 percent.
  const std::vector<float> sums = {0.01f, 0.11f, 0.41f, 0.70f, 1.0f};
  const std::vector<RewardData> prizes = {{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {0, 2, 1}, {0, 3, 1}};
  std::set<size_t> seen;
  for (uint32_t seed = 1; seed <= 2000; ++seed) {
    sv::Random::InitState(seed);
    const float u = sv::Random::value();
    // Walks to the first sum that the draw does not exceed: 0.3 passes 0.01 and 0.11, stops at
    // 0.41 and so expects the third prize.
    size_t expected = 0;
    while (expected + 1 < sums.size() && u > sums[expected] + 1e-6f) ++expected;
    if (std::abs(u - sums[expected]) < 1e-5f) continue;  // too close to a bound to say
    sv::Random::InitState(seed);
    const RewardData prize = root().GetPlayoffsReward();
    EXPECT_EQ(std::tie(prize.type, prize.id, prize.num),
              std::tie(prizes[expected].type, prizes[expected].id, prizes[expected].num))
        << u;
    seen.insert(expected);
  }
  // Guards against a run that never reached the rarest class; at 1 percent it comes up about 20
  // times in 2000 seeds.
  EXPECT_EQ(seen.size(), 5u);
}

TEST_F(MatchResults, FullStaminaIsSixteenOrEightFifthsOfVitality) {
  // The two rows differ only in id and position, so the position alone must explain the different
  // results.
  ASSERT_TRUE(tables().LoadTable("PitcherDataList", test::TableXml("PitcherDataList", "PlayerData",
                                                                   {
                                                                       {{"ID", "9001"},
                                                                        {"PlayerPosition", "SP"},
                                                                        {"Grade", "5"},
                                                                        {"Vitality", "7"},
                                                                        {"PitchTypes", "1"}},
                                                                       {{"ID", "9002"},
                                                                        {"PlayerPosition", "SRP"},
                                                                        {"Grade", "5"},
                                                                        {"Vitality", "7"},
                                                                        {"PitchTypes", "1"}},
                                                                   })));
  // 7 x 16 / 5 is 22.4 and gives 22 for the SP; 7 x 8 / 5 is 11.2 and gives 11 for the SRP.
  EXPECT_EQ(root().GetVitality(9001), 22);
  EXPECT_EQ(root().GetVitality(9002), 11);
  EXPECT_EQ(root().GetVitality(1), 0);
}

TEST_F(MatchResults, LeavingSchedulesTheThreeNotificationsUnlessSwitchedOff) {
  auto host = AttachHost();
  // Without this entry the fake host would answer 0 for the day count.
  host->ints["internalGetBonusDayCount"] = 3;
  AppManager::SetNotification();
  ASSERT_EQ(host->Count("internalSetNotification"), 2u);  // no field: no field reward
  using Args = sv::HostActivity::Arguments;
  // Read from the end, because the host also records its other calls. Entry 2 is sent last, with
  // entry 1 just before it.
  EXPECT_EQ(host->sent[host->sent.size() - 1].arguments,
            (Args{2, 0, int64_t{0}, std::string("Slugvane"), Platform::notification[2]}));
  EXPECT_EQ(host->sent[host->sent.size() - 2].arguments,
            (Args{1, 1, int64_t{0}, std::string("Slugvane"), Platform::notification[1]}));
  team().stadiumData = std::make_shared<StadiumData>();
  AppManager::SetNotification();
  // The count runs on from the first call: two before, and three more now that there is a stadium.
  EXPECT_EQ(host->Count("internalSetNotification"), 5u);
  root().StoreManager->settingData->notification = false;
  AppManager::SetNotification();
  // Still 5: with the setting off, leaving schedules nothing new.
  EXPECT_EQ(host->Count("internalSetNotification"), 5u);
}

}  // namespace
}  // namespace baseball::testing
