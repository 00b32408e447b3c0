/*
 * Drives the built match screen through its tutorial hints, the home run panel and the
 * base-running map, with a fake driver in place of the match. SetUp builds the app, the root and
 * the screen, then makes a game and switches the tutorial on, so each test starts at the first
 * pitch. The tests call the screen's show methods or tap real buttons, then read three things:
 * which objects are active, what was logged, and what the driver was told. Three values steer the
 * hints: the root's tutorial flag, the pitching team's pitch count and the career's firstPlay
 * mark. Time scale and quality are global state, so they are put back around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/screen/MatchScreenBuilder.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UICamera.h"
#include "platform/ui2d/UIRoot.h"
#include "platform/ui2d/UITexture.h"
#include "tests/baseball/screen/FakeDriver.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

// The built HUD with the baseball root (its career record fresh) and a game whose home team
// pitches, the fake driver standing for the match.
class TutorialAndPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QualityManager::Reset();
    QualityManager::ForceQuality(Quality::Low);
    app = std::make_unique<sv::test::TestApp>();
    BackKeyManager::Init();
    // The key stack is reached through a static instance, so entries left by an earlier test have
    // to go before this screen is built.
    BackKeyManager::Instance()->PopAllFromStack();
    app->LoadScene("main", [this](sv::Scene&) {
      // The root comes first in the scene; the lines after LoadScene rely on AppManager::instance
      // being set.
      sv::GameObject::Create("AppManager")->AddComponent<AppManager>();
      screen = MatchScreenBuilder::Build(sv::UIRoot::Create("UI Root", 480)->transform());
      driver = sv::GameObject::Create("Driver")->AddComponent<FakeDriver>();
      // One fake serves both roles: it receives the screen's calls and supplies the figure
      // positions for the map.
      screen->driver = driver.get();
      screen->figures = driver.get();
    });
    auto game = std::make_shared<GameData>();
    game->Scoreboard = std::make_shared<ScoreboardData>();
    game->HomeTeam = std::make_shared<TeamData>();
    game->VisitingTeam = std::make_shared<TeamData>();
    AppManager::instance->ActiveGame = game;
    AppManager::instance->isTutorials = true;
    // Hints slow the global time scale, and the log is global too, so both start from a known
    // state.
    sv::Time::SetTimeScale(1);
    sv::Debug::ClearLines();
  }
  void TearDown() override {
    // The app goes first, so nothing in the scene is still running when the global settings are
    // restored.
    app.reset();
    QualityManager::Reset();
    sv::Time::SetTimeScale(1);
  }
  DialogGame& g() { return screen->dialogGame; }
  MyTeamData& career() { return *AppManager::instance->StoreManager->myTeamData; }
  // Returns a reference into the active game, so a test moves the tutorial to another pitch by
  // assigning to it.
  int& pitches() { return AppManager::instance->ActiveGame->PitchingTeam()->pitchesNum; }
  static bool Shown(const sv::Ref<sv::GameObject>& object) {
    return object && object->activeInHierarchy();
  }
  // Goes through real input: the target's world position becomes a screen point under its own UI
  // camera, and the app is tapped there. Two steps then let the click be handled. A failed ASSERT
  // leaves only this helper, not the calling test.
  void Tap(sv::GameObject& target) {
    sv::UICamera* camera = sv::UICamera::Find(target);
    ASSERT_TRUE(camera);
    app->Tap(camera->WorldToScreenPoint(target.transform()->position()));
    app->Step(2);
  }
  // The hint must be visible first, which also proves that an earlier action opened it. Each hint
  // passed here needs a child named "Button", since the result of Find is used unchecked.
  void TapButtonOf(const sv::Ref<sv::GameObject>& hint) {
    ASSERT_TRUE(Shown(hint));
    Tap(*hint->transform()->Find("Button")->gameObject());
  }

  std::unique_ptr<sv::test::TestApp> app;
  sv::Ref<UIPlaying> screen;
  sv::Ref<FakeDriver> driver;
};

TEST_F(TutorialAndPanelsTest, EachHintShowsAndLogsItsStepOnlyUntilTheTutorialWasFinishedOnce) {
  // Ties a show method to the step it logs and, by member pointer, to the dialog object it opens.
  struct Hint {
    std::function<void(UIPlaying&)> show;
    int step;
    sv::Ref<sv::GameObject> DialogGame::*hint;
  };
  const Hint hints[] = {
      {&UIPlaying::ShowWarmUp, 1, &DialogGame::tutorialsWarmUp},
      {&UIPlaying::ShowTapHit, 2, &DialogGame::tutorialsTapHit},
      {&UIPlaying::ShowStrikeOpponent, 4, &DialogGame::tutorialsStrikeOpponent},
      {&UIPlaying::ShowChoicePitch, 5, &DialogGame::tutorialsChosePitch},
      {&UIPlaying::ShowChoicePosition, 6, &DialogGame::tutorialsChosePlace},
  };
  // firstPlay is true once the tutorial was finished. Both passes expect the hint to appear; only
  // the log line depends on the mark.
  for (const bool finished : {false, true}) {
    career().tutorialsData.firstPlay = finished;
    for (const Hint& h : hints) {
      SCOPED_TRACE("step " + std::to_string(h.step) + (finished ? " finished" : ""));
      // Lines from the previous hint or pass would otherwise satisfy the check for the step, or
      // spoil the check for its absence.
      sv::Debug::ClearLines();
      h.show(*screen);
      EXPECT_TRUE(Shown(g().*h.hint));
      EXPECT_EQ(sv::Debug::Contains("Tutorial Step " + std::to_string(h.step)), !finished);
      (g().*h.hint)->SetActive(false);
    }
  }
  // The loop hid the hints with SetActive, not through their buttons, so nothing has set the time
  // scale back.
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), UIPlaying::kModalTimeScale);  // the tap hint holds it
}

// Each call hides the hint before it and opens the next: pitch, then place with its hand, then
// timing. The tutorial flag and a pitch count of zero are both needed.
TEST_F(TutorialAndPanelsTest, ThePitchHintsLeadThroughTheFirstPitchOfTheTutorialOnly) {
  screen->ShowChoicePitch();
  EXPECT_TRUE(Shown(g().tutorialsChosePitch));
  screen->ShowChoicePosition();
  EXPECT_FALSE(Shown(g().tutorialsChosePitch));
  EXPECT_TRUE(Shown(g().tutorialsChosePlace));
  EXPECT_TRUE(Shown(g().tutorialsPlaceHand));
  screen->ShowChoiceTiming();
  EXPECT_FALSE(Shown(g().tutorialsChosePlace));
  EXPECT_TRUE(sv::Debug::Contains("Tutorial Step 7"));

  struct Case { bool tutorial; int pitches; };
  // Each case breaks one condition: a pitch already thrown with the tutorial on, then no pitch
  // thrown with it off. Both hints were hidden by the steps above, so a visible one could come
  // only from these calls.
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    AppManager::instance->isTutorials = c.tutorial;
    pitches() = c.pitches;
    sv::Debug::ClearLines();
    screen->ShowChoicePitch();
    screen->ShowChoicePosition();
    EXPECT_FALSE(Shown(g().tutorialsChosePitch));
    EXPECT_FALSE(Shown(g().tutorialsChosePlace));
    EXPECT_FALSE(sv::Debug::Contains("Tutorial Step"));
  }
}

TEST_F(TutorialAndPanelsTest, TheRingTapOfTheTutorialReportsThePitchAndHowTheTimingWent) {
  struct Case { int pitches; float timing; int value; };
  // The expected numbers fit 80 + 10 * min(pitches, 2) + grade. The grade is 0 at timing 0.5, 1 at
  // 0.3, 2 at 0.7 and 0.8, and 3 at 1.0. So 1 pitch at 0.3 gives 80 + 10 + 1 = 91, and 7 pitches
  // count as 2: 80 + 20 + 3 = 103.
  const Case cases[] = {{0, 0.5f, 80}, {1, 0.3f, 91}, {2, 0.8f, 102}, {7, 1.0f, 103},
                        {0, 0.7f, 82}};
  for (const Case& c : cases) {
    pitches() = c.pitches;
    sv::Debug::ClearLines();
    screen->ShowTiming();
    // With pitchTime at 1, Timing() yields its value per unit of time. Dividing the wanted timing
    // by it gives the pitchTime to set: if it read 2, a wanted 0.5 would need 0.25. This works
    // only while Timing() is proportional to pitchTime.
    screen->pitchTime = 1;
    screen->pitchTime = c.timing / screen->Timing();
    screen->BeforeThrow();
    EXPECT_TRUE(sv::Debug::Contains("Tutorial Step " + std::to_string(c.value)))
        << c.pitches << " pitches, timing " << c.timing;
    app->StepSeconds(1.1f);
  }
  // The last case left the count at 0 and the tutorial flag is still on, so the firstPlay mark
  // alone silences the report.
  career().tutorialsData.firstPlay = true;
  sv::Debug::ClearLines();
  screen->ShowTiming();
  screen->BeforeThrow();
  EXPECT_FALSE(sv::Debug::Contains("Tutorial Step"));
}

// With the count at zero a click on a ball in the air must not reach the driver, yet it still sets
// hitTime.
TEST_F(TutorialAndPanelsTest, TheFirstPitchOfTheTutorialIsSwungAtThroughItsHintOnly) {
  screen->isInAir = true;
  screen->Click();
  EXPECT_EQ(driver->hits, 0);
  EXPECT_GT(screen->hitTime, 0);  // the tap still locks the swing
  // Lets the lock from the first tap run out; otherwise the second click could be refused for that
  // reason instead of being judged by the pitch count.
  app->StepSeconds(1.1f);
  pitches() = 1;
  screen->Click();
  EXPECT_EQ(driver->hits, 1);
}

// Every hint is closed by a tap on its own button. The time scale must be back at 1 after those
// that slowed the game, and the driver must hear each answer.
TEST_F(TutorialAndPanelsTest, TheHintButtonsHideTheirHintAndPassTheAnswerOn) {
  screen->ShowWarmUp();
  TapButtonOf(g().tutorialsWarmUp);
  EXPECT_FALSE(Shown(g().tutorialsWarmUp));

  screen->ShowTapHit();
  TapButtonOf(g().tutorialsTapHit);
  EXPECT_FALSE(Shown(g().tutorialsTapHit));
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1);

  screen->ShowBatBall();
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), UIPlaying::kModalTimeScale);
  TapButtonOf(g().tutorialsBatBall);
  EXPECT_FALSE(Shown(g().tutorialsBatBall));
  TapButtonOf(g().tutorialsStrikeZone);  // the bat-and-ball hint leads to it
  EXPECT_FALSE(Shown(g().tutorialsStrikeZone));
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1);

  screen->ShowStrikeOpponent();
  TapButtonOf(g().tutorialsStrikeOpponent);
  EXPECT_FALSE(Shown(g().tutorialsStrikeOpponent));

  screen->ShowEndOfTutorials();
  TapButtonOf(g().tutorialsEnd);
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1);
  // The whole list is compared, so a missing, repeated or reordered call fails. Six buttons were
  // tapped and six entries are expected, in the order of the taps.
  EXPECT_EQ(driver->tutorial,
            (std::vector<std::string>{"DismissBatterPopup", "TutorialsHit", "TutorialsBall",
                                      "TutorialsStrikeZone", "PitcherThrowBall", "TutorialsEnd"}));
}

TEST_F(TutorialAndPanelsTest, TheLastPanelPaysItsFreePickOnceAndSavesIt) {
  // A career saved with too short a pick list still gets its pick.
  for (const std::vector<int>& picks : {std::vector<int>{0, 2, 0, 0}, std::vector<int>{}}) {
    // The previous pass ended with the mark set, which would stop the panel from paying again.
    career().tutorialsData.firstPlay = false;
    career().draftNum = picks;
    // The list {0, 2, 0, 0} must go from 2 to 3 at index 1. The empty list counts as 0 there and
    // must grow to hold a 1.
    const int before = picks.size() > 1 ? picks[1] : 0;
    sv::Debug::ClearLines();
    screen->ShowEndOfTutorials();
    EXPECT_FLOAT_EQ(sv::Time::timeScale(), UIPlaying::kModalTimeScale);
    EXPECT_TRUE(Shown(g().tutorialsEnd));
    EXPECT_TRUE(Shown(g().tutorialsEndReward));
    EXPECT_TRUE(sv::Debug::Contains("Tutorial Step 11"));
    // Stops the test before index 1 is read if the short list was not extended.
    ASSERT_GE(career().draftNum.size(), 2u);
    EXPECT_EQ(career().draftNum[1], before + 1);
    EXPECT_TRUE(career().tutorialsData.firstPlay);
    // A second store loads the career from storage, so these checks prove that the pick and the
    // mark were saved and not just changed in memory.
    const StoreManager reloaded;
    EXPECT_TRUE(reloaded.myTeamData->tutorialsData.firstPlay);
    EXPECT_EQ(reloaded.myTeamData->draftNum[1], before + 1);

    // Shown again, the panel pays nothing and shows no reward.
    g().tutorialsEnd->SetActive(false);
    // The first showing logged step 11, which would make the check for no step fail.
    sv::Debug::ClearLines();
    screen->ShowEndOfTutorials();
    EXPECT_TRUE(Shown(g().tutorialsEnd));
    EXPECT_FALSE(Shown(g().tutorialsEndReward));
    EXPECT_EQ(career().draftNum[1], before + 1);
    EXPECT_FALSE(sv::Debug::Contains("Tutorial Step"));
    g().tutorialsEnd->SetActive(false);
  }
}

TEST_F(TutorialAndPanelsTest, AHomeRunOfABatterAboveFiveStarsShowsHisPanelForTwoSeconds) {
  struct Case { int style; int rating; bool shown; };
  // The panel needs style 0 and a rating above 5: 6 passes, 5 is just too low, and 9 fails because
  // its style is 2.
  const Case cases[] = {{0, 6, true}, {0, 5, false}, {2, 9, false}};
  driver->batter.PlayerName = "Slugger";
  driver->batter.Photo = 12;
  for (const Case& c : cases) {
    driver->batter.OverallRating = c.rating;
    screen->ShowText("Home Run!", c.style);
    EXPECT_EQ(Shown(screen->homeRunPlayer->gameObject()), c.shown) << c.style << " " << c.rating;
    // A tenth of a second past the panel's time, enough for it to have closed before the next
    // case.
    app->StepSeconds(UIPlaying::kHomeRunPanelSeconds + 0.1f);
    EXPECT_FALSE(Shown(screen->homeRunPlayer->gameObject()));
  }
  // Only the first case opened the panel. Its label and texture keep their content while hidden,
  // so they can still be read here.
  const HomeRunPlayer& panel = *screen->homeRunPlayer;
  EXPECT_EQ(panel.name->text(), "Slugger");
  ASSERT_TRUE(panel.playerTexture->mainTexture());
  EXPECT_EQ(panel.playerTexture->mainTexture()->name(), "Player/12");
  driver->hasBatter = false;
  screen->ShowText("Home Run!", 0);  // no batter known: no panel
  EXPECT_FALSE(Shown(screen->homeRunPlayer->gameObject()));
}

TEST_F(TutorialAndPanelsTest, TheMapsMarkersFollowTheirFiguresWhileTheMapIsOpen) {
  using M = BaseRunFigures::Marker;
  // All three figures have positions, including one for second base, so a hidden marker there must
  // come from the base flags and not from a lack of data.
  driver->figures = {{M::Batter, {10, 0, 2}}, {M::First, {25, 0, 20}}, {M::Second, {5, 0, 5}}};
  auto marker = [this](M m) { return g().baseMarkers[static_cast<size_t>(m)]; };
  const sv::Vector3 rest = marker(M::Batter)->transform()->localPosition();
  app->Step();
  EXPECT_EQ(marker(M::Batter)->transform()->localPosition(), rest);  // the map is closed
  // The first flag puts a runner on first; the second is false, which is why the marker for second
  // base stays off.
  screen->ShowBaseRun(true, false, false, 50, 0, 0, 60);
  app->Step();
  // The expected point comes from the screen's own conversion, so this checks which figure moves
  // which marker, not the conversion itself.
  EXPECT_EQ(marker(M::Batter)->transform()->localPosition(), UIPlaying::BaseRunMapPoint({10, 0, 2}));
  EXPECT_EQ(marker(M::First)->transform()->localPosition(), UIPlaying::BaseRunMapPoint({25, 0, 20}));
  EXPECT_FALSE(marker(M::Second)->activeSelf());  // nobody stood on second: not placed, not shown
  // A figure behind home plate runs off the map.
  driver->figures[M::Batter] = {-6, 0, -6};
  app->Step();
  EXPECT_FALSE(marker(M::Batter)->activeSelf());
}

}  // namespace
}  // namespace baseball::testing
