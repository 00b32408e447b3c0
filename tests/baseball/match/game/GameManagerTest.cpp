/*
 * Creates quick, league and cup games from a new career and checks their teams, starters, batting
 * orders and opening scoreboard. CreateChecked holds what is common to new games, and the tests
 * add what differs by match type. Later tests reset a game already set up, play league games
 * through the simulator and book their statistics into the career. The root, the career team and
 * the static tables are shared by the helpers, so a change to rotation, season or cup data must
 * come before the call that reads it.
 */
#include <algorithm>
#include <numeric>
#include <vector>

#include "baseball/match/game/GameManager.h"
#include "baseball/match/rules/GameSimulator.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "tests/baseball/foundation/fixtures/CareerFixture.h"

namespace baseball::testing {
namespace {

// A running root with its game manager and a new career (its first team drawn).
class GameManagerTest : public CareerTest {
 protected:
  // Install comes before the base set-up that starts the root; the assert then confirms that the
  // root holds a manager, because manager() dereferences it unchecked.
  void SetUp() override {
    GameManager::Install();
    CareerTest::SetUp();
    ASSERT_TRUE(root().GameManger);
  }
  GameManager& manager() { return *root().GameManger; }
  RosterData& userRoster() { return *team().rosterData; }
  // The ids are sorted because callers compare who is in the lineup, not where he bats.
  std::vector<int> FieldingIds(const RosterData& roster) const {
    std::vector<int> ids;
    for (int slot = 0; slot < 9; ++slot) {
      ids.push_back(roster.GetRosterPositionType(static_cast<ERosterPositionType>(slot)));
    }
    std::sort(ids.begin(), ids.end());
    return ids;
  }
  // A game of the type from the career, checked for what every new game holds.
  std::shared_ptr<GameData> CreateChecked(EMatchType type, bool userHome) {
    // Taken before the creation, so that a higher count afterwards proves the new game was saved.
    const int savesBefore = flushes;
    std::shared_ptr<GameData> game = manager().CreateMatchupGame(type, EMatchInnings::six);
    // ASSERT macros return without a value and cannot be used in a function that returns one, so
    // the failure is recorded by hand and the caller gets null to assert on.
    if (!game) {
      ADD_FAILURE() << "no game";
      return nullptr;
    }
    EXPECT_EQ(game->ID, GameManager::GameID(type));
    EXPECT_EQ(game->Matchup, type);
    EXPECT_EQ(game->MatchInnings, EMatchInnings::six);
    EXPECT_EQ(game->PlayStyle, EPlayStyle::InningOfStart);
    EXPECT_EQ(root().ActiveGame, game);
    EXPECT_EQ(root().StoreManager->gameDataList->GetByID(*game->ID), game);
    EXPECT_GT(flushes, savesBefore);
    // Everything below is checked by role, so the same code serves home and away games.
    const TeamData& user = userHome ? *game->HomeTeam : *game->VisitingTeam;
    const TeamData& opponent = userHome ? *game->VisitingTeam : *game->HomeTeam;
    EXPECT_EQ(user.RosterData, team().rosterData);  // the career's roster itself
    EXPECT_EQ(user.UserName, GlobeData::UserName);
    EXPECT_NE(opponent.UserName, GlobeData::UserName);
    for (const TeamData* side : {&user, &opponent}) {
      // Every fielding slot bats once; the starter is rested; nobody is in line for a decision.
      std::vector<int> order = *side->BattingOrder;
      std::sort(order.begin(), order.end());
      EXPECT_EQ(order, FieldingIds(*side->RosterData));
      EXPECT_EQ(side->CurrentPitcherVitality, root().GetVitality(side->Pitcher));
      EXPECT_GT(side->CurrentPitcherVitality, 0);
      EXPECT_EQ(side->pitchesNum, 0);
      EXPECT_EQ(side->PotentialWinningPitcher, -1);
      EXPECT_EQ(side->PotentialLosingPitcher, -1);
      EXPECT_EQ(side->PotentialSavePitcher, -1);
    }
    const ScoreboardData& board = *game->Scoreboard;
    EXPECT_EQ(board.Inning, 1);
    EXPECT_EQ(board.InningHalf, EInningHalf::Top);
    EXPECT_EQ(board.PlayerOnFirst, -1);
    EXPECT_EQ(board.PlayerOnThird, -1);
    EXPECT_EQ(board.EarnedRunPlayerOnSecond, -1);
    // None of these counts goes below zero, so a zero sum means that each of them is zero.
    EXPECT_EQ(board.HomeTeamScore + board.VisitingTeamScore + board.Outs + board.Balls, 0);
    return game;
  }
};

TEST_F(GameManagerTest, QuickGameIsTheUserAtHomeAgainstADrawnTeam) {
  std::shared_ptr<GameData> game = CreateChecked(EMatchType::QuickGame, true);
  ASSERT_TRUE(game);
  // Nobody has pitched in a new career, so slot 1 is rested and both sides start their SP1.
  EXPECT_EQ(game->HomeTeam->Pitcher, userRoster().SP1);
  EXPECT_EQ(game->VisitingTeam->Pitcher, game->VisitingTeam->RosterData->SP1);
  // A second quick game replaces the open one: the list keeps one game per type.
  CreateChecked(EMatchType::QuickGame, true);
  EXPECT_EQ(root().StoreManager->gameDataList->dataList->size(), 1u);
}

TEST_F(GameManagerTest, LeagueGameFollowsTheSeasonsScheduleHomeOrAway) {
  team().seasonData = tables().GetMySeasonData(1, SeasonType::LONG);
  MySeasonData& season = *team().seasonData;
  for (bool wantHome : {true, false}) {
    // Walks from the first game to the first one at the wanted venue. The loop has no bound, so
    // the schedule must contain both home and away games.
    season.gameNum = 1;
    while (season.IsHomeTeam() != wantHome) ++season.gameNum;
    std::shared_ptr<GameData> game = CreateChecked(EMatchType::LeagueGame, wantHome);
    ASSERT_TRUE(game);
    const TeamData& opponent = wantHome ? *game->VisitingTeam : *game->HomeTeam;
    EXPECT_EQ(opponent.RosterData, season.GetRosterData());
  }
}

TEST_F(GameManagerTest, CupGameMeetsTheCurrentRoundsTeam) {
  team().cupData = tables().GetMyCupData(1);
  // The round number is used directly as the index into the cup's rosters: round 2 meets entry 2.
  team().cupData->roundNum = 2;
  std::shared_ptr<GameData> game = CreateChecked(EMatchType::CupGame, true);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->VisitingTeam->RosterData, (*team().cupData->rosterData)[2]);
}

TEST_F(GameManagerTest, NoOpponentMakesNoGameAndSaysWhy) {
  auto before = root().ActiveGame;
  // No season has been set up in this test, so a league game has nobody to play.
  EXPECT_FALSE(manager().CreateMatchupGame(EMatchType::LeagueGame, EMatchInnings::nine));
  team().cupData = tables().GetMyCupData(1);
  // Round 4 is past the last cup opponent, so a cup that exists can still yield no game.
  team().cupData->roundNum = 4;
  EXPECT_FALSE(manager().CreateMatchupGame(EMatchType::CupGame, EMatchInnings::nine));
  // A failed creation must leave the active game as it was, not clear it.
  EXPECT_EQ(root().ActiveGame, before);
  EXPECT_NE(sv::Debug::Lines().back().text.find("no opponent for a CupGame"), std::string::npos);
}

TEST_F(GameManagerTest, BothStartersComeFromTheUsersFirstRestedSlot) {
  PitchingRotationData& rotation = team().rotationData;
  auto opponent = std::make_shared<RosterData>(tables().GetQucikGameRoster());
  // Marks a pitcher as having started at the current quick game number, so no games have passed
  // for him to rest. The record is keyed by his id as text.
  auto justStarted = [&](int id) { rotation.quickGame.Set(std::to_string(id), rotation.quickNum); };
  justStarted(userRoster().SP1);
  justStarted(userRoster().SP2);
  // SP1 and SP2 are tired, which makes slot 3 the first rested one. The slot is worked out from
  // the user's rotation alone and applied to both rosters, so the opponent starts his SP3 too.
  auto game = manager().CreateGame(EMatchType::QuickGame, EMatchInnings::one, team().rosterData,
                                   opponent);
  EXPECT_EQ(game->HomeTeam->Pitcher, userRoster().SP3);
  EXPECT_EQ(game->VisitingTeam->Pitcher, opponent->SP3);
  // Rest is kept per match type: a cup game starts from slot 1.
  EXPECT_EQ(manager().GetBestAvailablePitchingRotationSlotForUser(EMatchType::CupGame), 1);
  // Now all five starters are tired, and the choice falls back to slot 1 instead of finding none.
  for (int id : {userRoster().SP3, userRoster().SP4, userRoster().SP5}) justStarted(id);
  EXPECT_EQ(manager().GetBestAvailablePitchingRotationSlotForUser(EMatchType::QuickGame), 1);
  // Slots 1 to 5 map to their own starter; 0 and 6 lie outside that range and fall back to SP1.
  const std::pair<int, int> slots[] = {{1, opponent->SP1}, {4, opponent->SP4},
                                       {5, opponent->SP5}, {0, opponent->SP1},
                                       {6, opponent->SP1}};
  for (const auto& [slot, id] : slots) {
    EXPECT_EQ(GameManager::GetStartingPitcherIDForSlot(*opponent, slot), id) << slot;
  }
}

TEST_F(GameManagerTest, BattingOrderPicksEachSlotByItsWeights) {
  // (hitting, power, control) of the nine fielding slots, catcher first.
  const int ratings[9][3] = {{40, 40, 40}, {90, 40, 40}, {50, 40, 95}, {40, 95, 40}, {45, 40, 90},
                             {60, 70, 10}, {55, 50, 50}, {55, 50, 50}, {50, 50, 50}};
  // Works on a copy of the batter rows and puts it back with the nine additions, so the table
  // keeps its existing players.
  std::vector<PlayerData> batters = tables().BatterDataList.Players();
  auto roster = std::make_shared<RosterData>();
  // Row i becomes player 7001 + i in slot i, so 7003 is the third row, the one with control 95.
  for (int i = 0; i < 9; ++i) {
    PlayerData batter;
    batter.ID = 7001 + i;
    batter.PlayerPosition = EPlayerPosition::FirstBase;
    batter.HittingRating = ratings[i][0];
    batter.PowerRating = ratings[i][1];
    batter.ControlRating = ratings[i][2];
    batters.push_back(batter);
    roster->SetRosterPositionPlayer(batter.ID, static_cast<ERosterPositionType>(i));
  }
  tables().BatterDataList.SetRows(batters);
  TeamData side;
  side.RosterData = roster;
  // The two best controls, 95 and 90, bat first and second (7003, 7005). The best hitter, at 90,
  // is third (7002), the strongest, at 95, is fourth (7004), and the 60/70/10 batter is fifth
  // (7006).
  manager().SetBattingOrderForTeamGivenOpposingPitcher(side, 0);
  // The centre fielder beats the equal right fielder to the sixth slot; the catcher, chosen
  // by nobody, bats last.
  EXPECT_EQ(*side.BattingOrder,
            (std::vector<int>{7003, 7005, 7002, 7004, 7006, 7007, 7008, 7009, 7001}));
  // An empty slot scores nothing and is left for the last pick.
  roster->DesignatedHitter = 0;
  // With one batter fewer to rank ahead of him, the catcher moves up from ninth to eighth, and the
  // empty slot's 0 takes the ninth place.
  manager().SetBattingOrderForTeamGivenOpposingPitcher(side, 0);
  EXPECT_EQ((*side.BattingOrder)[8], 0);
  EXPECT_EQ((*side.BattingOrder)[7], 7001);
  // With every slot already chosen there is no candidate left, and the answer is -1 rather than a
  // slot number.
  GameManager::Chosen all;
  all.fill(true);
  EXPECT_EQ(GameManager::GetBatterNum(all, {}, {}, {}, 1, 1, 1), -1);
}

TEST_F(GameManagerTest, AnExistingScoreboardKeepsTheLineupsButStartsAfresh) {
  auto game = manager().CreateGame(EMatchType::QuickGame, EMatchInnings::three,
                                   team().rosterData,
                                   std::make_shared<RosterData>(tables().GetQucikGameRoster()));
  // These values could not come from a fresh set-up: nine copies of the catcher, for example, is
  // an order that picking each slot once never gives. Finding them again shows they were kept, and
  // losing them shows they were reset.
  game->HomeTeam->Pitcher = userRoster().SP5;
  game->HomeTeam->BattingOrder = std::vector<int>(9, userRoster().Catcher);
  game->HomeTeam->CurrentPitcherVitality = 1;
  game->HomeTeam->pitchesNum = 40;
  game->Scoreboard->HomeTeamScore = 3;
  game->PlayStyle = EPlayStyle::Nothing;
  manager().SetupBattingOrdersPitchersAndScoreboardForNewGame(*game, EMatchType::QuickGame);
  EXPECT_EQ(game->HomeTeam->Pitcher, userRoster().SP5);
  EXPECT_EQ(*game->HomeTeam->BattingOrder, std::vector<int>(9, userRoster().Catcher));
  // The vitality is refilled for the pitcher who was kept, SP5, and not for a newly chosen
  // starter.
  EXPECT_EQ(game->HomeTeam->CurrentPitcherVitality, root().GetVitality(userRoster().SP5));
  EXPECT_EQ(game->HomeTeam->pitchesNum, 0);
  EXPECT_EQ(game->Scoreboard->HomeTeamScore, 0);
  EXPECT_EQ(game->PlayStyle, EPlayStyle::InningOfStart);
}

// Created games played to their end by the rules engine, their statistics booked into the
// career: the career's counts are the sums of the games' box scores.
TEST_F(GameManagerTest, EndOfGameStatisticsAddUpToTheBoxScores) {
  // Running totals over both games, to be compared with the career once the loop is done.
  int userRuns = 0, userHits = 0, userGames = 0, userDecisions = 0;
  team().seasonData = tables().GetMySeasonData(1, SeasonType::LONG);
  // The seed fixes the random draws and also picks the venue: 11 looks for an away game and 12 for
  // a home game, so both sides of the box score are covered.
  for (uint32_t seed : {11u, 12u}) {
    sv::Random::InitState(seed);
    team().seasonData->gameNum = 1;
    while (team().seasonData->IsHomeTeam() == (seed == 11u)) ++team().seasonData->gameNum;
    std::shared_ptr<GameData> game =
        manager().CreateMatchupGame(EMatchType::LeagueGame, EMatchInnings::three);
    ASSERT_TRUE(game);
    // The simulator is given the root and not the game: it plays the active game, which
    // CreateMatchupGame has just set.
    const BoxScore box = GameSimulator(root(), EngineRandom::Shared()).Play();
    ASSERT_TRUE(box.finished);
    // The box score keeps the visitors at index 0 and the home side at index 1.
    const int userSide = game->IsCurrentUserVisitingTeam() ? 0 : 1;
    EXPECT_EQ(userSide, seed == 11u ? 0 : 1);
    const TeamData& user = userSide == 0 ? *game->VisitingTeam : *game->HomeTeam;
    const int runs = std::accumulate(box.runsByInning[userSide].begin(),
                                     box.runsByInning[userSide].end(), 0);
    userRuns += runs;
    userHits += user.TeamStats.Get(EStats::Hits);
    ++userGames;
    // A short game may end with nobody in line for the win.
    userDecisions += (user.PotentialWinningPitcher != -1) + (user.PotentialLosingPitcher != -1);
    // The game completes its own player figures first, so that the booking below carries the
    // finished numbers into the career.
    game->UpdateEndOfGamePlayerStatsForGivenGame();
    const int saves = flushes;
    GameManager::UpdateAllUserTeamAndPlayerStatsForLocalUser(*game);
    EXPECT_GT(flushes, saves);
    EXPECT_EQ(user.TeamStats.Get(EStats::Runs), runs) << seed;
  }
  const MyStatsData& career = team().statsData;
  // The career started empty, so its counts must equal the two games' sums; booking a game twice
  // or replacing instead of adding would break this.
  EXPECT_EQ(career.team.Get(EStats::Runs), userRuns);
  EXPECT_EQ(career.team.Get(EStats::Hits), userHits);
  EXPECT_EQ(career.team.Get(EStats::GamesPlayed), userGames);
  // The players' runs and the pitchers' decisions add up to the team's.
  int playerRuns = 0, decisions = 0;
  // Team totals and player totals are stored separately, so agreement here shows that both were
  // booked from the same games.
  for (const auto& [player, stats] : career.playerStats.Items) {
    playerRuns += stats.Get(EStats::Runs);
    decisions += stats.Get(EStats::Wins) + stats.Get(EStats::Losses);
  }
  EXPECT_EQ(playerRuns, userRuns);
  EXPECT_EQ(decisions, userDecisions);
  // Without at least one decision the comparison above could pass as 0 equal to 0.
  EXPECT_GT(userDecisions, 0);
  // Id 0 marks an empty roster slot, which must not gain a player entry in the career.
  EXPECT_FALSE(career.playerStats.Items.Contains("0"));
}

TEST_F(GameManagerTest, MoreThanThirtyPlayersInAGamePrunesTheCareersOldPlayers) {
  const PlayerData& benched = tables().BatterDataList.Players().front();
  team().AddInactivePlayer(benched.ID);
  // The benched player has appeared in 1 of the team's 10 games and is on the inactive list, which
  // makes him a candidate for pruning.
  team().statsData.team.Set(EStats::GamesPlayed, 10);
  team().statsData.playerStats.Set(benched.ID, EStats::GamesPlayed, 1);
  GameData game;
  game.HomeTeam = std::make_shared<TeamData>();
  // The user's name on the home side is what makes these the user's figures.
  game.HomeTeam->UserName = GlobeData::UserName;
  game.VisitingTeam = std::make_shared<TeamData>();
  // The order matters, because a pruned player does not come back: 30 entries must leave him in
  // place before the 31st removes him.
  for (int players : {30, 31}) {
    // At-bats of 0 are enough, since it is the entries that count. The second round rewrites ids 1
    // to 30 and adds only id 31.
    for (int id = 1; id <= players; ++id) game.HomeTeam->PlayerStats.Set(id, EStats::AtBats, 0);
    GameManager::UpdateAllUserTeamAndPlayerStatsForLocalUser(game);
    EXPECT_EQ(team().statsData.playerStats.Items.Contains(std::to_string(benched.ID)),
              players == 30);
  }
}

}  // namespace
}  // namespace baseball::testing
