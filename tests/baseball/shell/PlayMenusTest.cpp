/*
 * Checks the play menu and the main menu against the career, the stored quick game, the clock and
 * the host platform. The tests usually load a career past the tutorial, change it in memory, open
 * a menu and compare its labels and objects. Quick games, the cup and the season are started by
 * calling the menu's actions or tapping its buttons, and the result is read from the shell's
 * active menu, the career or the scene manager. Time and video availability come from replaceable
 * sources, so the tests decide when a prize runs out or a video can be shown.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "platform/core/SceneManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/shell/AdsItem.h"
#include "baseball/shell/DialogVideoReward.h"
#include "baseball/shell/DialogRequest.h"
#include "baseball/shell/KickMenu.h"
#include "baseball/shell/MainMenu.h"
#include "baseball/shell/TopMenu.h"
#include "platform/prefs/Prefs.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class PlayMenuTest : public ShellTest {
 protected:
  // The shell holds its menus by a base type; the unchecked casts rely on these slots holding
  // exactly these classes.
  KickMenu& kick() { return static_cast<KickMenu&>(*shell().kickMenu); }
  MainMenu& main() { return static_cast<MainMenu&>(*shell().mainMenu); }
  // Half a second lets the menu come in; overlays that wait for the end of that movement are up by
  // then.
  void OpenPlayMenu() {
    shell().KickPressed();
    Wait(0.5f);
  }
  // The fee is read from the tournament table, so the money tests work from the real price and not
  // a copied number.
  int Fee() { return AppManager::instance->StorageManager->TournamentDataList.GetEntryFeeNum(1); }
  // Fills in just the roster and its name, which is what the score label needs from a team.
  static std::shared_ptr<TeamData> Team(const std::string& name) {
    auto team = std::make_shared<TeamData>();
    team->RosterData = std::make_shared<RosterData>();
    team->RosterData->Name = name;
    return team;
  }
};

TEST(SeasonGameLabel, CountsTheGameOfTheSeasonOrNamesThePlayOffs) {
  // The first flag picks the season's length, 30 games or 8 when set. The second replaces the
  // count altogether, so game 30 reads as the play-offs and not as 30/30.
  EXPECT_EQ(KickMenu::SeasonGameText(1, false, false), "1st Game(1/30)");
  EXPECT_EQ(KickMenu::SeasonGameText(8, true, false), "8th Game(8/8)");
  EXPECT_EQ(KickMenu::SeasonGameText(30, false, true), "PlayOffs");
}

TEST_F(PlayMenuTest, ThePlayMenuShowsTheSavedGamesSeasonAndRecord) {
  LoadPastTutorial();
  auto game = std::make_shared<GameData>();
  // The play menu finds the saved quick game by this fixed id, and finding one is what swaps the
  // start buttons for the resume ones.
  game->ID = KickMenu::kQuickGameId;
  game->Scoreboard = std::make_shared<ScoreboardData>();
  game->Scoreboard->VisitingTeamScore = 3;
  game->Scoreboard->HomeTeamScore = 2;
  game->VisitingTeam = Team("Dallas Giants");
  game->HomeTeam = Team("Boston Owls");
  StoreManager::Current()->gameDataList->Store(game);
  career().seasonData = std::make_shared<MySeasonData>();
  career().seasonData->gameNum = 1;
  career().seasonYears = 2016;
  career().ChallengeRecrod = 17;
  career().unlockSeason = true;
  career().tutorialsData.firstSeasonKick = true;
  OpenPlayMenu();
  // The visiting team and its score come first, so 3:2 is Dallas ahead of Boston.
  EXPECT_EQ(Text(kick().labelScore), "Dallas Giants [dfff2c]3:2[-] Boston Owls");
  EXPECT_TRUE(kick().resumeGame->activeSelf());
  EXPECT_FALSE(kick().startGame->activeSelf());
  EXPECT_EQ(Text(kick().seasonYear), "2016 Season");
  EXPECT_EQ(Text(kick().seasonGameNum), "1st Game(1/30)");
  EXPECT_FALSE(kick().lockSeason->activeSelf());
  EXPECT_TRUE(kick().lockCup->activeSelf());
  EXPECT_EQ(Text(kick().labelRecord), "Record: [e9fe00]17[-]");
  EXPECT_FALSE(kick().startChallenge->activeSelf());

  // Without the match in the build the player stays in the shell; with it, the saved game is
  // resumed through "loading".
  kick().QuickGameAction();
  EXPECT_TRUE(sv::Debug::Contains("The scene \"main\" is not in this build; the shell stays"));
  // The failed start must leave no active game behind, or the shell would go on as if a match were
  // running.
  EXPECT_EQ(AppManager::instance->ActiveGame, nullptr);
  // An empty builder is enough, since the test stops at "loading" and never enters the match.
  sv::SceneManager::Register({-1, "main", [](sv::Scene&) {}});
  sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, &LoadingSceneBuilder::Build});
  kick().QuickGameAction();
  // The very object that was stored becomes the active game, not a copy of it.
  EXPECT_EQ(AppManager::instance->ActiveGame, game);
  EXPECT_EQ(GlobeData::nextScene, 1);
  // The scene changes on the next frame, not inside the action, so one step is needed before
  // looking.
  app->Step();
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "loading");
}

TEST_F(PlayMenuTest, RestartAsksThenPreparesANewQuickGame) {
  LoadPastTutorial();
  auto game = std::make_shared<GameData>();
  game->ID = KickMenu::kQuickGameId;
  StoreManager::Current()->gameDataList->Store(game);
  OpenPlayMenu();
  Wait(1.1f);
  kick().RestartAction();
  DialogRequest* ask = Dialog<DialogRequest>();
  ASSERT_TRUE(ask);
  EXPECT_EQ(Text(ask->labelName), "Restart Quick Match");
  Tap(ask->gameObject()->transform()->Find("Frame/Yes")->gameObject());
  EXPECT_TRUE(Active(shell().readyMenu.get()));
  EXPECT_EQ(shell().gameMatchType(), EMatchType::QuickGame);
  // Agreeing to restart leaves the stored game in place while the ready menu is open.
  EXPECT_TRUE(StoreManager::Current()->gameDataList->GetByID(KickMenu::kQuickGameId));
}

TEST_F(PlayMenuTest, TheCupFeeIsTakenOnlyWhenTheClickIsAcceptedAndAffordable) {
  LoadPastTutorial();
  OpenPlayMenu();
  const int fee = Fee();
  ASSERT_GT(fee, 0);
  // Too little money: nothing happens.
  career().money = fee - 1;
  Wait(1.1f);
  kick().CupAction();
  EXPECT_TRUE(Active(shell().kickMenu.get()));
  EXPECT_EQ(career().money, fee - 1);
  // Enough money but a click too soon after the last: nothing is charged.
  career().money = fee + 10;
  // This uses up the shell's click, so the cup action straight after falls inside the refusal time
  // and must stop before any money is taken.
  shell().ProposeClick(nullptr);
  kick().CupAction();
  EXPECT_EQ(career().money, fee + 10);
  EXPECT_TRUE(Active(shell().kickMenu.get()));
  // Accepted: charged, saved, the top bar redrawn, and the cup menu comes in.
  Wait(1.1f);
  kick().CupAction();
  EXPECT_EQ(career().money, 10);
  EXPECT_TRUE(Active(shell().cupMenu.get()));
  EXPECT_EQ(Text(shell().topMenu->money), "10");
  // The closing comma makes this match 10 exactly; without it 100 or 105 would pass too.
  EXPECT_NE(sv::Prefs::GetString("MyTeamData").find("\"money\":10,"), std::string::npos);
}

TEST_F(PlayMenuTest, TheCupPrizeIsDrawnForAnHourAndCountsDown) {
  int64_t now = Clock::Ticks(2024, 5, 14, 10, 30);
  // The source reads the local variable by reference, so the clock stands still while frames run
  // and moves just when the test adds ticks.
  Clock::SetLocalSource([&now] { return now; });
  LoadPastTutorial();
  OpenPlayMenu();
  ASSERT_TRUE(career().cupReward);
  EXPECT_EQ(career().cupUpdateTime, now + GlobeData::hourTime);
  now += Clock::TicksPerSecond;
  app->Step();
  EXPECT_EQ(Text(kick().labelRewardTime), "00:59:59");
  // Within the hour the prize stays; once it has run out a new one is drawn for the next hour.
  shell().SetMain();
  shell().SetKick();
  // Taking back the second added above gives the opening time, so the expiry is still the first
  // one and coming into the menu again drew nothing new.
  EXPECT_EQ(career().cupUpdateTime, now - Clock::TicksPerSecond + GlobeData::hourTime);
  // The time is now one second past the expiry: the start plus 1 hour and 1 second, against the
  // start plus 1 hour. The next prize's hour runs from this moment and not from the old expiry, so
  // the label shows a full hour.
  now += GlobeData::hourTime;
  app->Step();
  EXPECT_EQ(career().cupUpdateTime, now + GlobeData::hourTime);
  EXPECT_EQ(Text(kick().labelRewardTime), "01:00:00");
}

TEST_F(PlayMenuTest, AnOpenedSeasonIsPointedOutOnceThePlayMenuHasComeIn) {
  LoadPastTutorial();
  career().unlockSeason = true;
  shell().KickPressed();
  // Right after the press the menu is still moving in, and the pointer must not show yet.
  EXPECT_FALSE(tutorials().seasonItem->activeSelf());
  Wait(0.5f);
  EXPECT_TRUE(tutorials().seasonItem->activeSelf());
  EXPECT_TRUE(tutorials().bg->activeSelf());
  Wait(1.1f);
  Tap(tutorials().seasonItem->transform()->Find("Next")->gameObject());
  EXPECT_TRUE(Active(shell().newSeasonMenu.get()));
  EXPECT_FALSE(tutorials().seasonItem->activeSelf());
  EXPECT_FALSE(tutorials().bg->activeSelf());
}

TEST_F(PlayMenuTest, TheVideoButtonIsReadyOnlyWithServerTimeAndAVideo) {
  auto host = AttachHost();
  host->bools["CanShowAdsVersion"] = true;
  // Minus one stands for no server time. The source reads this variable by reference, so each case
  // below can change it.
  int64_t server = -1;
  Clock::SetServerSource([&server] { return server; });
  LoadPastTutorial();
  AdsItem& ads = *main().adItem;
  struct Case {
    int64_t server;
    bool video;
    bool ready;
  };
  // Either condition missing keeps the button grey; it turns blue in the last case, where both
  // hold.
  for (const Case& c : std::vector<Case>{{-1, true, false}, {Clock::Ticks(2024, 5, 14), false, false},
                                         {Clock::Ticks(2024, 5, 14), true, true}}) {
    server = c.server;
    host->bools["isAdReadyToDisplay"] = c.video;
    Wait(2.1f);  // the button looks again every two seconds
    EXPECT_EQ(ads.bgBlue->activeSelf(), c.ready) << c.server << " " << c.video;
    EXPECT_EQ(ads.bgGray->activeSelf(), !c.ready);
  }
  // A fresh server day pays a gem first.
  EXPECT_TRUE(ads.isChips);
  EXPECT_TRUE(ads.gem->gameObject()->activeSelf());
  EXPECT_FALSE(ads.money->gameObject()->activeSelf());
  Wait(1.1f);
  ads.ShowAds();
  // The choice between gem and money is handed to the app manager when the video starts, so it is
  // known when the reward is paid.
  EXPECT_TRUE(AppManager::instance->isChips);
  EXPECT_TRUE(sv::Debug::Contains("View Ads_show 0"));
}

TEST_F(PlayMenuTest, AWatchedVideoPaysAndTheShellShowsWhatItPaid) {
  auto host = AttachHost();
  host->bools["CanShowAdsVersion"] = true;
  host->bools["isAdReadyToDisplay"] = true;
  Clock::SetServerSource([] { return Clock::Ticks(2024, 5, 14); });
  LoadPastTutorial();
  Wait(1.1f);
  sv::GameObject* video = main().adItem->gameObject();
  Tap(video);
  ASSERT_TRUE(Platform::IsRewardPending());
  // The test plays the host's part and reports the watched video itself; one frame later the
  // payment, the top bar and the reward dialog are checked together.
  Platform::Instance()->OnVexaAdsSuccess("");
  app->Step();
  EXPECT_EQ(career().gem, 1);
  EXPECT_EQ(Text(shell().topMenu->gem), "1");
  DialogVideoReward* shown = Dialog<DialogVideoReward>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(Text(shown->rewardItem->labelNum), "X1");
}

TEST_F(PlayMenuTest, TheMainMenuShowsTheLevelItsTasksAndBadges) {
  auto host = AttachHost();
  host->ints["internalGetBonusDayCount"] = -1;
  // The first load provides a career and settings to change; the second brings the main menu up
  // with those changes.
  Load();
  career().tutorialsData.firstMain = true;
  career().levelDataAndDailyTask.levelNum = 7;
  career().levelDataAndDailyTask.flagLevelTask = {true, false, true};
  settings().moreGames = true;
  Load();
  EXPECT_EQ(Text(main().labelLevel), "lv.7");
  std::vector<bool> marks;
  for (const auto& mark : main().levelTask) marks.push_back(mark->activeSelf());
  // The marks fill from the left by the number of finished tasks: tasks 1 and 3 done light marks 1
  // and 2.
  EXPECT_EQ(marks, (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(main().maxLevel->activeSelf());
  EXPECT_TRUE(main().lockDailyTask->activeSelf());
  EXPECT_FALSE(main().redPoint[0]->activeSelf());
  EXPECT_FALSE(main().redPoint[3]->activeSelf());
  // The first pointing hand after the main tutorial: the field.
  EXPECT_TRUE(tutorials().handField->activeSelf());
  EXPECT_FALSE(tutorials().handMenu->activeSelf());

  career().levelDataAndDailyTask.levelNum = GlobeData::MaxLevel;
  // The level was changed in memory with the menu already open, so it has to be redrawn by hand.
  main().Refresh();
  EXPECT_TRUE(main().maxLevel->activeSelf());
  EXPECT_FALSE(main().yellowObj0->activeSelf());
  EXPECT_EQ(Text(main().labelLevel), "lv.50");
}

TEST_F(PlayMenuTest, TheOverlayOfAnUnfinishedTutorialStartsANewQuickGame) {
  LoadPastTutorial();
  auto game = std::make_shared<GameData>();
  game->ID = KickMenu::kQuickGameId;
  StoreManager::Current()->gameDataList->Store(game);
  OpenPlayMenu();
  // With a saved game in the store, this action would normally resume it. The tutorial's backdrop
  // being active is what sends it to the ready menu instead, and a next scene still at 0, where
  // resuming sets 1, shows that no match was started.
  tutorials().bg->SetActive(true);
  Wait(1.1f);
  kick().QuickGameAction();
  EXPECT_TRUE(Active(shell().readyMenu.get()));
  EXPECT_EQ(GlobeData::nextScene, 0);
}

}  // namespace
}  // namespace baseball::testing
