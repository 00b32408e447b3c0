#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "baseball/foundation/common/ETeamStats.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/play/MatchScene.h"
#include "baseball/shell/DialogLose.h"
#include "baseball/shell/ReadyMenu.h"
#include "baseball/shell/ResultMenu.h"
#include "baseball/shell/RewardMenu.h"
#include "platform/core/SceneManager.h"
#include "tests/baseball/play/MatchPlayer.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

// The career's main road on a fresh store: the shell's menus, "loading", the match "main"
// played through its screen's controls, and back to the menus, with what is saved on the way.
class MainRoadTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    QualityManager::ForceQuality(Quality::Low);
    GameManager::Install();
    ShellSceneBuilder::Register();
    sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, &LoadingSceneBuilder::Build,
                                sv::Orientation::Landscape});
    MatchScene::Register();
    LoadPastTutorial();
  }
  ReadyMenu& ready() { return static_cast<ReadyMenu&>(*shell().readyMenu); }
  static std::string Scene() { return sv::SceneManager::GetActiveScene().name(); }
  bool ReachScene(const std::string& name, float seconds) {
    return app->StepUntil([&] { return Scene() == name; }, seconds);
  }
  // The career as the store holds it, not as it is in memory.
  static std::shared_ptr<MyTeamData> Saved() { return MyTeamData::Load(MyTeamData::prefsKey); }
  static int Stat(const MyTeamData& team, ETeamStats stat) {
    return team.statsData.allGame[static_cast<size_t>(stat)];
  }
  void Press(const char* root, const char* path) {
    Wait(1.1f);
    Tap(At(root, path));
    Wait(0.5f);
  }

  // From the ready menu: a one-inning game through PLAY BALL! into "main", played to its box
  // score, whose CONTINUE goes back to the menus. Returns whether the user won.
  bool PlayInTheMatch() {
    ready().popupList->SetValue("1 innings");
    const int flushes0 = flushes;
    Press("ReadyMenu", "Play");
    EXPECT_TRUE(ReachScene(MatchScene::kName, 30)) << "PLAY BALL! leads to the match";
    EXPECT_GT(flushes, flushes0) << "the game record is saved before the match";
    EXPECT_TRUE(app->StepUntil([] { return GameplayManager::Instance && UIPlaying::instance; }, 10));
    if (!UIPlaying::instance) return false;
    UIPlaying::instance->minClickDelay = 0;
    MatchPlayer player;
    EXPECT_TRUE(app->StepUntil(
        [&] {
          if (GameplayManager::Instance && UIPlaying::instance) {
            player.Act(*UIPlaying::instance, *GameplayManager::Instance);
          }
          return player.gameOver;
        },
        3600))
        << "the game-end dialog did not open";
    const GameData& game = *AppManager::instance->ActiveGame;
    EXPECT_EQ(game.MatchInnings, EMatchInnings::one);
    const bool won = game.IsPlayerWin();
    userRuns_ = game.IsCurrentUserVisitingTeam() ? game.Scoreboard->VisitingTeamScore
                                                 : game.Scoreboard->HomeTeamScore;
    app->StepSeconds(4);
    const auto& stack = BackKeyManager::Instance()->Stack();
    UIDialog* box = stack.empty() ? nullptr : stack.back()._obj->GetComponent<UIDialog>();
    EXPECT_TRUE(box && box->ClassName() == "DialogEndOfGame");
    if (box) box->CallMethod("MenuAction");
    EXPECT_TRUE(ReachScene(ShellSceneBuilder::SceneName, 30)) << "the box score leads to the menus";
    app->Step(3);
    return won;
  }

  int userRuns_ = 0;
};

TEST_F(MainRoadTest, AQuickGameGoesFromTheMainMenuThroughTheMatchAndBackWithItsResultSaved) {
  const int money = career().money;
  Press("MainMenu", "PlayButton");
  ASSERT_TRUE(Active(shell().kickMenu.get()));
  Press("KickMenu", "QUICK GAME/startGame/Play");
  ASSERT_TRUE(Active(&ready()));
  const bool won = PlayInTheMatch();
  ASSERT_TRUE(ShellManager::instance);

  // Back on the play menu (a loss brings the draft offer over it), then the main menu.
  EXPECT_TRUE(Active(shell().kickMenu.get()));
  if (!won) {
    ASSERT_TRUE(Dialog<DialogLose>());
    app->Back();
    Wait(0.5f);
  }
  app->Back();
  Wait(1.1f);
  EXPECT_TRUE(Active(shell().mainMenu.get()));

  const std::shared_ptr<MyTeamData> saved = Saved();
  EXPECT_GT(saved->money, money) << "the game's money is in the saved career";
  EXPECT_EQ(saved->money, career().money);
  EXPECT_EQ(Stat(*saved, ETeamStats::GamesPlayed), 1);
  EXPECT_EQ(Stat(*saved, ETeamStats::Wins), won ? 1 : 0);
  EXPECT_EQ(saved->statsData.team.Get(EStats::Runs), userRuns_);
}

// The last game of a short season, played in the match after seven auto-played ones, ends the
// regular season: the result and the reward menus follow, and the reward is saved.
TEST_F(MainRoadTest, TheSeasonsLastGamePlayedInTheMatchLeadsToTheResultAndTheReward) {
  career().tutorialsData.firstSeasonPlay = true;
  career().seasonData = AppManager::instance->StorageManager->GetMySeasonData(1, SeasonType::SHORT);
  AutoPlaySeasonGames(7);
  ASSERT_EQ(career().seasonData->gameNum, 8);
  const int wins = career().seasonData->victory[0];
  Wait(1.1f);
  shell().SeasonGameReadyPressed();
  Wait(0.5f);
  ASSERT_TRUE(Active(&ready()));
  const bool won = PlayInTheMatch();
  ASSERT_TRUE(ShellManager::instance);

  auto& result = static_cast<ResultMenu&>(*shell().resultMenu);
  ASSERT_TRUE(Active(&result)) << "the end of the regular season is shown first";
  ASSERT_TRUE(Saved()->matchResult) << "and saved";
  EXPECT_EQ(Saved()->matchResult->winNum, wins + (won ? 1 : 0));
  Press("ResultMenu", "Continue");
  auto& reward = static_cast<RewardMenu&>(*shell().rewardMenu);
  ASSERT_TRUE(Active(&reward));
  ASSERT_FALSE(reward.rewardData.empty());
  const int money = career().money + reward.rewardData[0].num;
  Press("RewardMenu", "Continue");
  EXPECT_FALSE(Active(&reward));
  const std::shared_ptr<MyTeamData> saved = Saved();
  EXPECT_EQ(saved->money, money) << "the season's money is in the saved career";
  EXPECT_FALSE(saved->matchResult);
  EXPECT_EQ(Stat(*saved, ETeamStats::GamesPlayed), 8);
}

}  // namespace
}  // namespace baseball::testing
