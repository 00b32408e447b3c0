#include <string>

#include "baseball/foundation/common/ETeamStats.h"
#include "baseball/foundation/save/StoreManager.h"
#include "platform/log/Debug.h"
#include "tests/baseball/play/MatchFixture.h"

namespace baseball::testing {
namespace {

// The box score a whole match leaves: the final score, each side's hits and errors, the
// innings and the user's career counters.
struct BoxScore {
  int inning, visiting, home, visitingHits, homeHits, games, wins, runsBooked;
  bool operator==(const BoxScore&) const = default;
};

class WholeMatchTest : public MatchSceneTest {
 protected:
  BoxScore Play(EMatchInnings innings, float maxSeconds, uint32_t seed) {
    Start(innings, seed);
    EXPECT_TRUE(PlayToTheEnd(maxSeconds)) << "the game-end dialog did not open";
    const GameData& game = Game();
    const ScoreboardData& board = *game.Scoreboard;
    const MyStatsData& stats = AppManager::instance->StoreManager->myTeamData->statsData;
    return {board.Inning,
            board.VisitingTeamScore,
            board.HomeTeamScore,
            game.VisitingTeam->hitNum,
            game.HomeTeam->hitNum,
            stats.allGame[static_cast<int>(ETeamStats::GamesPlayed)],
            stats.allGame[static_cast<int>(ETeamStats::Wins)],
            stats.team.Get(EStats::Runs)};
  }

  // What every finished game must show: a winner, the user's result and runs booked once.
  void ExpectFinished(const BoxScore& box, int innings) {
    const GameData& game = Game();
    EXPECT_TRUE(game.IsGameNowOver());
    EXPECT_GE(box.inning, innings);
    EXPECT_NE(box.visiting, box.home) << "a finished game has a winner";
    EXPECT_EQ(box.games, 1) << "the game is booked once";
    EXPECT_EQ(box.wins, game.IsPlayerWin() ? 1 : 0);
    const bool userHome = game.HomeTeam->UserName == GlobeData::UserName;
    EXPECT_EQ(box.runsBooked, userHome ? box.home : box.visiting);
    EXPECT_GT(player.pitches, 0) << "the user pitched";
    EXPECT_GT(player.swings, 0) << "the user batted";
    EXPECT_FALSE(sv::Debug::Contains("no match is running"))
        << "every result reached the level and daily tasks";
  }
};

TEST_F(WholeMatchTest, AOneInningGamePlaysToTheEndAndIsBookedOnceTheSameForTheSameSeed) {
  const BoxScore first = Play(EMatchInnings::one, 3600, 11);
  ExpectFinished(first, 1);
  // The box score's button goes back to the career menus through "loading".
  app->StepSeconds(4);
  UIDialog* dialog = nullptr;
  const auto& stack = BackKeyManager::Instance()->Stack();
  if (!stack.empty() && stack.back()._obj) dialog = stack.back()._obj->GetComponent<UIDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->CallMethod("MenuAction"));
  app->Step(3);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  EXPECT_EQ(AppManager::instance->StoreManager->myTeamData->statsData.allGame[0], 1);

  app.reset();
  player = MatchPlayer();
  EXPECT_EQ(Play(EMatchInnings::one, 3600, 11), first);
}

TEST_F(WholeMatchTest, ANineInningGamePlaysToTheEnd) {
  const BoxScore box = Play(EMatchInnings::nine, 9000, 5);
  ExpectFinished(box, 9);
}

// Ten seeded three-inning games of a player who has learned the game (24 innings played, past
// the rules' help for new players): the computer's side scores about a run a game, wins some
// of them, and the player wins at least as many.
TEST_F(WholeMatchTest, GamesAreContestsForAPlayerWhoHasLearnedTheGame) {
#ifdef SLUGVANE_SANITIZED
  GTEST_SKIP() << "ten whole games take over half an hour under the sanitizers; the balance is "
                  "checked in the optimised build, and the other whole games run here";
#endif
  constexpr int kGames = 10;
  int computerRuns = 0, computerWins = 0, playerWins = 0;
  for (uint32_t seed = 1; seed <= kGames; ++seed) {
    player = MatchPlayer();
    Start(EMatchInnings::three, seed);
    AppManager::instance->StoreManager->myTeamData->InningsPlayed = 24;
    ASSERT_TRUE(PlayToTheEnd(5000)) << "seed " << seed;
    const ScoreboardData& board = *Game().Scoreboard;
    const bool userHome = Game().HomeTeam->UserName == GlobeData::UserName;
    const int user = userHome ? board.HomeTeamScore : board.VisitingTeamScore;
    const int computer = userHome ? board.VisitingTeamScore : board.HomeTeamScore;
    computerRuns += computer;
    (computer > user ? computerWins : playerWins) += 1;
    app.reset();
  }
  const float perGame = static_cast<float>(computerRuns) / kGames;
  EXPECT_GE(perGame, 0.5f) << "the computer's side scores";
  EXPECT_LE(perGame, 2.5f);
  EXPECT_GT(computerWins, 0) << "the computer wins some";
  EXPECT_GE(playerWins, computerWins) << "the player wins at least as many";
}

TEST_F(WholeMatchTest, LeavingThroughThePauseMenuBooksNothing) {
  Start(EMatchInnings::one);
  // Into the game: the opening ended, a few pitches played.
  app->StepUntil([this] {
    player.Act(*screen, *driver);
    return player.pitches >= 2;
  }, 120);
  app->StepUntil([this] { return !driver->isFinish; }, 20);
  screen->OnButtonClick(7);
  const auto& stack = BackKeyManager::Instance()->Stack();
  ASSERT_FALSE(stack.empty());
  UIDialog* pause = stack.back()._obj->GetComponent<UIDialog>();
  ASSERT_TRUE(pause);
  EXPECT_EQ(pause->ClassName(), "DialogPause");
  EXPECT_TRUE(pause->CallMethod("HomeAction"));
  app->Step(3);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
  EXPECT_EQ(AppManager::instance->StoreManager->myTeamData->statsData.allGame[0], 0);
}

}  // namespace
}  // namespace baseball::testing
