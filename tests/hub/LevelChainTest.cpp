/*
 * Plays a chain of numbered game scenes through their panels and buttons and checks what lands in
 * the prefs. Two values are followed: kLevelName holds the game to resume, kLevelNumber the count
 * in the level label. Showing the win panel raises the count, and the next button then stores the
 * following game and hands the scene over. The tests therefore show a panel before they press its
 * button, and check the two values apart.
 */
#include "hub/ChainProgress.h"
#include "hub/HandOffs.h"
#include "hub/HomeScene.h"
#include "hub/IncreaseStatic.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "tests/hub/ChainFixture.h"

namespace hub::test {
namespace {

using sv::Debug;
using sv::Prefs;

TEST_F(ChainTest, FreshStoreShowsLevelOneAndContinueOpensTheFirstGame) {
  Enter(3);
  EXPECT_EQ(LevelLabel(), "Level 1");
  EXPECT_TRUE(Debug::Contains("SHOW BANNER"));

  EnterHome();
  Press("ContinueButton");
  EXPECT_EQ(ActiveIndex(), 1);
  EXPECT_EQ(LevelLabel(), "Level 1");
}

TEST_F(ChainTest, ContinueResumesAtTheStoredGameAndPlayStartsAtTheFirst) {
  Prefs::SetInt(ChainProgress::kLevelName, 7);
  EnterHome();
  Press("ContinueButton");
  EXPECT_EQ(ActiveIndex(), 7);

  EnterHome();
  // Slows time first, so that the scale of 1 below can only come from the play button.
  sv::Time::SetTimeScale(0.5f);
  Press("PlayButton");
  EXPECT_EQ(ActiveIndex(), 1);
  EXPECT_EQ(sv::Time::timeScale(), 1);
}

TEST_F(ChainTest, TheWinPanelCountsOnceEachTimeItIsShown) {
  Enter(4);
  ShowWinPanel();
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 2);
  ShowWinPanel();  // already showing
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 2);
  // Hiding the panel makes the next showing count again: 1 at the start, 2 after the first
  // showing, 3 after this one.
  canvas().LevelComplete->SetActive(false);
  ShowWinPanel();
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 3);

  ShowFailPanel();
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 3);
  EXPECT_EQ(LevelLabel(), "Level 1");  // the label moves on only with the hand-off
}

TEST_F(ChainTest, NextHandsOverAndStoresTheFollowingGameWrappingAfterTheLast) {
  struct Case {
    int scene;
    int nextNow;
    int storedAfter;
    int handOffs;
    int sceneAfter;
  };
  // The chain runs from game 1 to 15: from 14 the next is 15, from 15 it wraps to 1, and 0 and 16
  // lie just outside either end.
  const Case cases[] = {
      {14, 14, 15, 1, 15},
      {15, 15, 1, 1, 1},
      {6, 0, 1, 0, 6},  // outside the chain: no hand-off, yet the chain restarts at game 1
      {6, 16, 1, 0, 6},
  };
  for (const Case& c : cases) {
    // Prefs and the static hand-off counter outlive a row. Without clearing them the count would
    // grow past the 2 that each row expects.
    Prefs::DeleteAll();
    StandInGame::handOffs = 0;
    Enter(c.scene);
    canvas().nextNow = c.nextNow;
    ShowWinPanel();
    Press("NextButton");
    EXPECT_EQ(Stored(ChainProgress::kLevelName), c.storedAfter) << "nextNow " << c.nextNow;
    EXPECT_EQ(StandInGame::handOffs, c.handOffs) << "nextNow " << c.nextNow;
    EXPECT_EQ(ActiveIndex(), c.sceneAfter) << "nextNow " << c.nextNow;
    EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 2) << "nextNow " << c.nextNow;
  }
  EXPECT_TRUE(Debug::Contains("Now scene 16"));
  for (const sv::LogLine& line : Debug::Lines()) {
    if (line.text.starts_with("Now scene")) EXPECT_EQ(line.level, sv::LogLevel::Info) << line.text;
  }
}

TEST_F(ChainTest, NextWithoutTheGamesControllerKeepsTheResumePoint) {
  Prefs::SetInt(ChainProgress::kLevelName, 7);
  // The stored 7 differs from the entered 3, so an overwritten resume point would show up as
  // another number.
  Enter(3, false);
  ShowWinPanel();
  Press("NextButton");
  EXPECT_EQ(ActiveIndex(), 3);
  EXPECT_EQ(Stored(ChainProgress::kLevelName), 7);
  // The panel raised the count, and the press brings the label up to it although the scene stays.
  EXPECT_EQ(LevelLabel(), "Level 2");
  EXPECT_TRUE(Debug::Contains("No live controller of game 3"));
}

TEST_F(ChainTest, TheNextGameShowsTheRaisedCount) {
  Enter(2);
  ShowWinPanel();
  Press("NextButton");
  ASSERT_EQ(ActiveIndex(), 3);
  t.Step();
  EXPECT_EQ(LevelLabel(), "Level 2");
  EXPECT_FALSE(canvas().LevelComplete->activeSelf());
}

TEST_F(ChainTest, RestartAfterAWinReplaysTheSceneWithTheRaisedCount) {
  Enter(2);
  ShowWinPanel();
  Press("RestartButton");
  EXPECT_EQ(network().fullScreen(), sv::FullScreenAd::Interstitial);
  EXPECT_EQ(ActiveIndex(), 2);
  t.Step();
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 2);
  // The fallback of -1 shows that the key was never written: a restart sets no resume point.
  EXPECT_EQ(Stored(ChainProgress::kLevelName, -1), -1);
  EXPECT_EQ(LevelLabel(), "Level 2");
  EXPECT_EQ(StandInGame::handOffs, 0);
}

TEST_F(ChainTest, ShowingTheIncreaseObjectMovesNextOnByOneGame) {
  Enter(5);
  auto* bump = sv::GameObject::Create("Bump");
  // Made inactive before the component goes on, so the two activations below are the only
  // showings: 5 becomes 6, then 7, and the next button stores 8.
  bump->SetActive(false);
  bump->AddComponent<IncreaseStatic>();
  bump->SetActive(true);
  bump->SetActive(false);
  bump->SetActive(true);
  EXPECT_EQ(canvas().nextNow, 7);
  ShowWinPanel();
  Press("NextButton");
  EXPECT_EQ(Stored(ChainProgress::kLevelName), 8);
}

TEST_F(ChainTest, AnUnbuiltGameIsReportedAndTheHomeSceneStays) {
  // Leaves only the home scene registered, so the stored game 12 is a valid resume point with no
  // scene to load.
  sv::SceneManager::ClearRegistry();
  sv::SceneManager::Register({HomeScene::kBuildIndex, HomeScene::kName, &HomeScene::Build});
  Prefs::SetInt(ChainProgress::kLevelName, 12);
  EnterHome();
  Debug::ClearLines();
  Press("ContinueButton");
  EXPECT_EQ(ActiveIndex(), 0);
  EXPECT_EQ(Debug::Count("couldn't be loaded"), 1u);
}

TEST_F(ChainTest, QuittingMarksTheFirstRunOver) {
  Enter(1);
  t.app().Shutdown();
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs::GetInt(ChainProgress::kFirstTime, -1), 0);
}

}  // namespace
}  // namespace hub::test
