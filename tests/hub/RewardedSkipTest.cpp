/*
 * Follows a rewarded video from the fail panel's skip button through the simulated ad network to
 * the stored progress. A video watched to its end raises the level count once and moves to the
 * next game, as a win does, while one closed early, without fill or with no level open changes
 * nothing. The steps keep one order: enter a scene, show the fail panel, press skip, watch, and
 * only then close. The last test turns to the lives video, which pays when it starts and not when
 * it ends.
 */
#include "hub/AdsController.h"
#include "hub/AdsManager.h"
#include "hub/ChainCanvas.h"
#include "hub/ChainProgress.h"
#include "hub/HandOffs.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdsSystem.h"
#include "tests/hub/ChainFixture.h"

namespace hub::test {
namespace {

using sv::FullScreenAd;
using sv::Prefs;

TEST_F(ChainTest, AWatchedVideoSkipsTheLevelLikeAWin) {
  Prefs::SetInt(ChainProgress::kLevelName, 5);
  Enter(5);
  EXPECT_TRUE(network().consent());
  EXPECT_FALSE(network().childDirected());
  EXPECT_FALSE(network().doNotSell());
  EXPECT_TRUE(network().bannerShown());
  EXPECT_EQ(network().bannerPosition(), sv::BannerPosition::Bottom);

  ShowFailPanel();
  Press("SkipButton");
  ASSERT_EQ(network().fullScreen(), FullScreenAd::RewardedVideo);
  WatchVideo();
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 2);
  EXPECT_EQ(Stored(ChainProgress::kLevelName), 6);
  EXPECT_EQ(StandInGame::handOffs, 1);
  EXPECT_EQ(ActiveIndex(), 6);
  // The reward came while the video was still open, so closing it must not pay a second time.
  CloseAd();
  EXPECT_EQ(StandInGame::handOffs, 1);
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 2);
}

TEST_F(ChainTest, AVideoClosedEarlyChangesNothing) {
  Prefs::SetInt(ChainProgress::kLevelName, 5);
  Enter(5);
  ShowFailPanel();
  Press("SkipButton");
  t.StepSeconds(2);
  CloseAd();
  EXPECT_EQ(network().fullScreen(), FullScreenAd::None);
  // Runs on for a whole video's length after the close, so a reward that still arrived late would
  // be caught by the checks below.
  t.StepSeconds(sv::SimulatedAdNetwork::kRewardedSeconds);
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 1);
  EXPECT_EQ(Stored(ChainProgress::kLevelName), 5);
  EXPECT_EQ(StandInGame::handOffs, 0);
  EXPECT_EQ(ActiveIndex(), 5);
}

TEST_F(ChainTest, WithoutFillNoAdShowsAndTheSkipDoesNothing) {
  // Set before the scene is entered, because entering it is what asks for the banner.
  network().SetFill(sv::AdFill::Empty);
  Enter(5);
  EXPECT_FALSE(network().bannerShown());
  ShowFailPanel();
  Press("SkipButton");
  EXPECT_EQ(network().fullScreen(), FullScreenAd::None);
  t.StepSeconds(sv::SimulatedAdNetwork::kRewardedSeconds + 1);
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 1);
  Press("RetryButton");
  EXPECT_EQ(ActiveIndex(), 5);  // the restart still reloads
}

// Every chained scene carries a copy of the ads controller. The first stays; each later copy
// asks for the banner once and goes, and one watched video pays once.
TEST_F(ChainTest, OneControllerStaysAndOneVideoPaysOnce) {
  EnterHome();
  AdsController* first = AdsController::instance.get();
  ASSERT_NE(first, nullptr);
  Press("PlayButton");
  // Takes the banner down, so that seeing it again after one frame shows that the scene's own copy
  // of the controller asked for it.
  network().HideBanner();
  t.Step();
  EXPECT_TRUE(network().bannerShown());
  EXPECT_EQ(AdsController::instance.get(), first);
  t.Step();
  EXPECT_EQ(sv::GameObject::Find("AdsController"), first->gameObject());

  ShowWinPanel();
  Press("NextButton");
  ASSERT_EQ(ActiveIndex(), 2);
  t.Step(2);
  // Read here and not written as a number, since the win in game 1 has already raised it. The
  // video must add exactly one.
  const int before = Stored(ChainProgress::kLevelNumber);
  ShowFailPanel();
  Press("SkipButton");
  WatchVideo();
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), before + 1);
  EXPECT_EQ(ActiveIndex(), 3);
  // One hand-off came from the next button in game 1, the other from the video in game 2.
  EXPECT_EQ(StandInGame::handOffs, 2);
  EXPECT_EQ(sv::Debug::Count("Player rewarded"), 1u);
}

// The play button starts at game 1 whatever game is stored; a skip there must not spend the
// video on the stored game, whose controller is not in the scene.
TEST_F(ChainTest, ASkipAfterThePlayButtonHandsOverTheSceneItself) {
  // Gives game 9 a hand-off row whose controller is not in the scene. With 9 stored and game 1 on
  // screen, the skip must lead from 1 to 2 and leave that row uncalled.
  HandOffs::Register(9, AbsentGame::instance, &AbsentGame::next);
  Prefs::SetInt(ChainProgress::kLevelName, 9);
  EnterHome();
  Press("PlayButton");
  t.Step();
  ShowFailPanel();
  Press("SkipButton");
  WatchVideo();
  EXPECT_EQ(ActiveIndex(), 2);
  EXPECT_EQ(Stored(ChainProgress::kLevelName), 2);
  EXPECT_EQ(AbsentGame::handOffs, 0);
}

// A scene outside the chain (its canvas names game 0, as the pair pick does) has no row to fall
// back on: the stored game stays the resume point.
TEST_F(ChainTest, ASkipInASceneOutsideTheChainKeepsTheStoredGame) {
  Prefs::SetInt(ChainProgress::kLevelName, 5);
  sv::SceneManager::Register({20, "Outside", [](sv::Scene&) { ChainCanvas::Add(0); }});
  t.LoadScene(20);
  t.Step();
  ShowFailPanel();
  Press("SkipButton");
  WatchVideo();
  EXPECT_EQ(Stored(ChainProgress::kLevelName), 5);
  // The count still goes up for the watched video; only the resume point and the scene stay.
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 2);
  EXPECT_EQ(ActiveIndex(), 20);
}

TEST_F(ChainTest, ARewardWithNoLevelOpenSkipsNothing) {
  EnterHome();
  // Starts the video on the network itself, since the home scene has no fail panel to skip from.
  network().ShowRewardedVideo();
  WatchVideo();
  EXPECT_EQ(ActiveIndex(), 0);
  EXPECT_EQ(Stored(ChainProgress::kLevelNumber), 1);
  EXPECT_TRUE(sv::Debug::Contains("no level is open to skip"));
}

TEST_F(ChainTest, TheLifeVideoGrantsLivesAsItStarts) {
  struct Case {
    const char* text;
    bool filled;
    int lives;
  };
  // A lives value of -1 is the fallback for a key that was not written. The last row asks for a
  // life without fill, so it must neither grant lives nor show a video.
  const Case cases[] = {
      {"extra_life_pack", true, AdsManager::kLivesForVideo},
      {"cash", true, -1},
      {"revive", true, -1},
      {"life", false, -1},
  };
  for (const Case& c : cases) {
    Prefs::DeleteAll();
    // Closes the video left open by the row before. Otherwise the row without fill would still
    // find a rewarded video on screen.
    network().Close();
    network().SetFill(c.filled ? sv::AdFill::Fill : sv::AdFill::Empty);
    t.LoadScene("Shop", [](sv::Scene&) {
      sv::GameObject::Create("AdsManager")->AddComponent<AdsManager>();
    });
    network().Initialize(nullptr);
    // No frame runs between this call and the checks, so the lives must be granted at the start of
    // the video.
    AdsManager::instance->showRewardedVideoAdZestrun(c.text);
    EXPECT_EQ(Prefs::GetInt(AdsManager::kTotalLives, -1), c.lives) << c.text;
    EXPECT_EQ(network().fullScreen() == FullScreenAd::RewardedVideo, c.filled) << c.text;
  }
}

}  // namespace
}  // namespace hub::test
