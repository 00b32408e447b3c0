/*
 * Checks the shell's own rules for moving between menus: which menu a start opens, the click
 * guard, the back key, the banner, shared headers, the side menu's hands and the way on after an
 * auto-played game. Most tests set flags in the career or in global state, then load the shell or
 * call its press handlers, and read the result from active objects, the debug log or the calls
 * sent to an attached host. Handlers named Pressed can be refused by the click guard, which is why
 * many of them have a wait of 1.1 s in front.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/screen/DialogEndOfGame.h"
#include "baseball/shell/DialogExitGame.h"
#include "baseball/shell/DialogLose.h"
#include "baseball/shell/MainMenu.h"
#include "baseball/shell/ShellHeader.h"
#include "platform/core/SceneManager.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

constexpr const char* kTooFast = "This click was too fast, skipping...";

TEST_F(ShellTest, TheFirstMenuFollowsThePendingResultTheLevelUpAndThenNextMenu) {
  // One start of the shell: the state left behind for it, then what it must show. The menu is a
  // pointer to member, so a table built once can be applied to whichever shell is there after each
  // Load.
  struct Case {
    bool result, levelUp, isGame, isLose;
    int nextMenu;
    sv::Ref<ShellMenu> ShellManager::*menu;
    bool loseDialog;
  };
  // The order of precedence shows in the last two rows: a pending result wins over a level-up and
  // over nextMenu 2, and a level-up wins over nextMenu 3. In both, the lose dialog stays away
  // although isLose is set.
  const std::vector<Case> cases = {
      {false, false, false, false, 0, &ShellManager::mainMenu, false},
      {false, false, false, false, 1, &ShellManager::kickMenu, false},
      {false, false, false, false, 2, &ShellManager::seasonMenu, false},
      {false, false, false, false, 3, &ShellManager::cupMenu, false},
      {false, false, true, true, 1, &ShellManager::kickMenu, true},
      {true, true, true, true, 2, &ShellManager::resultMenu, false},
      {false, true, true, true, 3, &ShellManager::levelUpMenu, false},
  };
  // The first load provides the career that the loop writes to; the load inside the loop is the
  // start being tested.
  Load();
  for (const Case& c : cases) {
    MyTeamData& team = career();
    team.matchResult = c.result ? std::make_shared<MatchResultData>() : nullptr;
    team.levelDataAndDailyTask.flagLevelTask.assign(3, c.levelUp);
    AppManager::instance->isGame = c.isGame;
    AppManager::instance->isLose = c.isLose;
    GlobeData::nextMenu = c.nextMenu;
    Load();
    SCOPED_TRACE(c.nextMenu);
    EXPECT_TRUE(Active((shell().*c.menu).get()));
    EXPECT_EQ(Dialog<DialogLose>() != nullptr, c.loseDialog);
    // nextMenu is used up even when a result or level-up took its place, so it cannot steer a
    // later start.
    EXPECT_EQ(GlobeData::nextMenu, 0);
    // The flags of a played game wait for a start that shows no result or level-up.
    const bool keptForLater = c.result || c.levelUp;
    // In the last row the level-up keeps isGame and isLose true. In the fifth, with neither result
    // nor level-up, both are cleared as the lose dialog appears.
    EXPECT_EQ(AppManager::instance->isGame, keptForLater && c.isGame);
    EXPECT_EQ(AppManager::instance->isLose, keptForLater && c.isLose);
    EXPECT_EQ(shell().SecondaryMenuOn, false);
    // The top bar's corner: SETTINGS on the main menu, BACK on any other first menu.
    const auto& main = static_cast<const MainMenu&>(*shell().mainMenu);
    const bool onMain = c.menu == &ShellManager::mainMenu;
    EXPECT_EQ(main.spriteSetting->activeSelf(), onMain);
    EXPECT_EQ(main.spriteBack->activeSelf(), !onMain);
  }
}

TEST_F(ShellTest, AWonMatchBringsTheLoseDialogSometimesALostOneAlways) {
  Load();
  int shown = 0;
  for (int run = 0; run < 40; ++run) {
    // Set again on each run, because every start without a result or level-up clears it.
    AppManager::instance->isGame = true;
    Load();
    shown += Dialog<DialogLose>() != nullptr;
    EXPECT_FALSE(AppManager::instance->isGame);
  }
  // The dialog is left to chance after a match that was not lost, so a wide band is accepted: 4 to
  // 24 times in 40 starts.
  EXPECT_GT(shown, 3);
  EXPECT_LT(shown, 25);
}

TEST_F(ShellTest, TheClickGuardRefusesASecondClickWithinOneSecond) {
  LoadPastTutorial();
  shell().KickPressed();
  ASSERT_TRUE(Active(shell().kickMenu.get()));
  Wait(0.5f);
  // The active menu's own button neither switches nor spends the guard's time.
  shell().KickPressed();
  EXPECT_FALSE(sv::Debug::Contains(kTooFast));
  shell().StorePressed();
  EXPECT_TRUE(sv::Debug::Contains(kTooFast));
  EXPECT_TRUE(Active(shell().kickMenu.get()));
  // The refused click came at 0.5 s and this wait ends at 1.0 s, counted from the first click. The
  // store opens now because a refused click does not start the second over again.
  Wait(0.5f);
  shell().StorePressed();
  EXPECT_TRUE(Active(shell().storeBoostsMenu.get()));
  EXPECT_EQ(sv::Debug::Count(kTooFast), 1u);
}

TEST_F(ShellTest, TheBackKeyStepsBackByAFixedRule) {
  LoadPastTutorial();
  // Past the season and heat-wrap tutorials, whose overlays hold the back key.
  career().tutorialsData.firstSeasonPlay = true;
  career().tutorialsData.firstHeatWrapReady = true;
  struct Case {
    void (ShellManager::*press)();
    sv::Ref<ShellMenu> ShellManager::*back;
  };
  const std::vector<Case> cases = {
      {&ShellManager::QuickGamePressed, &ShellManager::kickMenu},
      {&ShellManager::SeasonGameReadyPressed, &ShellManager::seasonMenu},
      {&ShellManager::CupGameReadyPressed, &ShellManager::cupMenu},
      {&ShellManager::SeasonPressed, &ShellManager::kickMenu},
      {static_cast<void (ShellManager::*)()>(&ShellManager::CupPressed), &ShellManager::kickMenu},
      {&ShellManager::StatsBattersPressed, &ShellManager::mainMenu},
      {&ShellManager::StoreDraftPressed, &ShellManager::mainMenu},
  };
  // Each case starts from the menu the previous one went back to, which shows that the way back
  // depends on the open menu and not on the path taken. The second case is pressed from the kick
  // menu and still goes back to the season menu.
  for (const Case& c : cases) {
    (shell().*c.press)();
    Wait(1.1f);
    app->Back();
    EXPECT_TRUE(Active((shell().*c.back).get()));
    Wait(1.1f);
  }
  // On the main menu the exit question opens at once, even right after a click.
  shell().SetMain();
  // This press leaves the guard's second running when the back key arrives. SetMain switches the
  // menu directly, without a click of its own.
  shell().StorePressed();
  shell().SetMain();
  app->Back();
  app->Step();
  ASSERT_TRUE(Dialog<DialogExitGame>());
  app->Back();  // the exit question's "no"
  Wait(0.5f);
  EXPECT_FALSE(Dialog<DialogExitGame>());
}

TEST_F(ShellTest, TheBackKeyDoesNothingWhileTheTutorialOverlayShows) {
  Load();  // a new career: the main tutorial starts as the main menu comes in
  ASSERT_TRUE(tutorials().bg->activeSelf());
  app->Back();
  app->Step();
  EXPECT_FALSE(Dialog<DialogExitGame>());
  EXPECT_TRUE(Active(shell().mainMenu.get()));
}

TEST_F(ShellTest, TheBannerComesAndGoesWithTheShops) {
  auto host = AttachHost();
  LoadPastTutorial();
  // Turns the banner calls since the last look into letters in the order sent, S for show and H
  // for hide, then clears the list. Each expectation therefore covers just the step before it.
  auto banner = [&] {
    std::string calls;
    for (const auto& sent : host->sent) {
      if (sent.method == "internalShowFeatureView") calls += "S";
      if (sent.method == "internalHideFeatureView") calls += "H";
    }
    host->sent.clear();
    return calls;
  };
  // Throws away the calls made while loading.
  banner();
  shell().StoreBoostsPressed();  // main -> shop
  EXPECT_EQ(banner(), "H");
  Wait(1.1f);
  shell().StoreDraftPressed();  // shop -> shop
  EXPECT_EQ(banner(), "");
  Wait(1.1f);
  shell().KickPressed();  // shop -> play menu
  EXPECT_EQ(banner(), "S");
  shell().SetSeason();  // between two other menus
  EXPECT_EQ(banner(), "S");
  // With isRate set, a menu change that would otherwise send a show sends nothing.
  shell().isRate = true;
  shell().SetKick();
  EXPECT_EQ(banner(), "");
  // Reset so that the last empty answer comes from firstMain alone.
  shell().isRate = false;
  // Before the main tutorial no banner is asked for.
  career().tutorialsData.firstMain = false;
  shell().SetMain();
  EXPECT_EQ(banner(), "");
}

TEST_F(ShellTest, MenusSharingAHeaderKeepItAndEveryOtherMenuHidesIt) {
  LoadPastTutorial();
  shell().TeamPressd();
  ShellHeader* team = shell().teamBatterMenu->header.get();
  ASSERT_TRUE(team);
  app->Step(30);
  EXPECT_EQ(shell().activeHeader.get(), team);
  EXPECT_TRUE(team->TabForegrounds[0]->activeSelf());
  EXPECT_FALSE(team->TabInactiveStates[0]->activeSelf());
  // This tap comes 30 frames after the team menu was opened. It is repeated after 1.1 s, and only
  // then is the pitcher menu expected, so the test does not depend on the first tap getting
  // through.
  Tap(team->TabInactiveStates[1]->transform()->parent()->gameObject());
  Wait(1.1f);
  Tap(team->TabInactiveStates[1]->transform()->parent()->gameObject());
  EXPECT_TRUE(Active(shell().teamPitcherMenu.get()));
  // Batters and pitchers share this header, so the object stays active and just its tabs change.
  EXPECT_TRUE(team->gameObject()->activeSelf());
  EXPECT_FALSE(team->TabForegrounds[0]->activeSelf());
  EXPECT_TRUE(team->TabForegrounds[1]->activeSelf());
  // An index of -1 selects no tab: every foreground goes off and every inactive look comes on.
  team->SetActiveTabIndex(-1);
  for (size_t k = 0; k < team->TabForegrounds.size(); ++k) {
    EXPECT_FALSE(team->TabForegrounds[k]->activeSelf());
    EXPECT_TRUE(team->TabInactiveStates[k]->activeSelf());
  }
  shell().SetMain();
  app->Step(30);
  EXPECT_EQ(shell().activeHeader.get(), nullptr);
  EXPECT_FALSE(team->gameObject()->activeSelf());
}

TEST_F(ShellTest, TheSideMenuPointsAtTheDraftFirstThenAtTheStatistics) {
  LoadPastTutorial();
  TutorialsManager& t = tutorials();
  // Spells out the visible hands, so comparing with "D" also proves that the other two are hidden.
  auto hands = [&] {
    return std::string(t.handMenu->activeSelf() ? "M" : "") + (t.handDraft->activeSelf() ? "D" : "") +
           (t.handStats->activeSelf() ? "S" : "");
  };
  career().draftNum[1] = 1;
  t.handMenu->SetActive(true);
  shell().MenuPressed();
  EXPECT_TRUE(shell().SecondaryMenuOn);
  EXPECT_EQ(hands(), "D");
  Wait(1.1f);
  shell().MenuPressed();  // closing it points at the menu button again
  EXPECT_FALSE(shell().SecondaryMenuOn);
  EXPECT_EQ(hands(), "M");
  // The free pick is still there; this flag alone moves the hand from the draft to the statistics.
  career().tutorialsData.firstDraftMain = true;
  Wait(1.1f);
  shell().MenuPressed();
  EXPECT_EQ(hands(), "S");
  // A statistics button closes the side menu, and leaving the main menu takes its hands away.
  Wait(1.1f);
  shell().StatsTeamsPressed();
  EXPECT_FALSE(shell().SecondaryMenuOn);
  EXPECT_EQ(hands(), "");
}

TEST_F(ShellTest, TheLowestTierRefusesTheTeamAndStatisticsScreens) {
  auto host = AttachHost();
  // Forced before the load, so the shell already comes up on the lowest tier.
  QualityManager::ForceQuality(Quality::Worst);
  LoadPastTutorial();
  shell().TeamPressd();
  shell().StatsPressed();
  EXPECT_EQ(host->Count("internalShowNotSupport"), 2u);
  EXPECT_TRUE(Active(shell().mainMenu.get()));
  EXPECT_FALSE(shell().SecondaryMenuOn);
  // The side menu itself still works.
  shell().MenuPressed();
  EXPECT_TRUE(shell().SecondaryMenuOn);
}

TEST_F(ShellTest, TheBattingChallengeStaysInTheShellWhileItsSceneIsMissing) {
  LoadPastTutorial();
  shell().ChallengePressed();
  app->Step(10);
  EXPECT_EQ(sv::SceneManager::GetActiveScene().name(), "menu");
  // The wish to change scene is dropped as well, so nothing is left waiting to be carried out
  // later.
  EXPECT_EQ(GlobeData::nextScene, 0);
  EXPECT_TRUE(sv::Debug::Contains("The scene \"main1\" is not in this build; the shell stays"));
}

TEST_F(ShellTest, AfterAnAutoPlayedGameThePlayerMovesOnByTheMatchType) {
  LoadPastTutorial();
  // The box score, then its CONTINUE.
  auto play = [&](EMatchType type, std::array<std::string, 9> texts) {
    // Must be set before the box score is closed, as CONTINUE picks the next menu by it.
    shell().gameMatchType_ = type;
    shell().ShowEndOfGame(texts);
    DialogEndOfGame* box = Dialog<DialogEndOfGame>();
    EXPECT_TRUE(box);
    if (!box) return;
    EXPECT_EQ(Text(box->homeName), texts[1]);
    EXPECT_EQ(Text(box->visitE), texts[8]);
    EXPECT_EQ(box->win->activeSelf(), texts[0] == "You Win!");
    Wait(1.1f);
    Tap(box->transform()->Find("ButtonMenu")->gameObject());
    Wait(0.5f);
    EXPECT_FALSE(Dialog<DialogEndOfGame>());
  };
  play(EMatchType::CupGame, {"You Win!", "A", "1", "2", "0", "B", "0", "1", "1"});
  EXPECT_TRUE(Active(shell().cupMenu.get()));
  // 7 is no known match type; the player lands on the main menu and the value is logged.
  play(static_cast<EMatchType>(7), {"You Lost!", "C", "0", "3", "1", "D", "4", "8", "2"});
  EXPECT_TRUE(Active(shell().mainMenu.get()));
  EXPECT_TRUE(sv::Debug::Contains("unknown match type 7"));
  // With a result pending, a quick game goes on to the result menu.
  career().matchResult = std::make_shared<MatchResultData>();
  play(EMatchType::QuickGame, {"You Lost!", "", "", "", "", "", "", "", ""});
  EXPECT_TRUE(Active(shell().resultMenu.get()));
}

}  // namespace
}  // namespace baseball::testing
