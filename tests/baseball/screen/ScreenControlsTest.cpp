/*
 * Presses the controls of the real match HUD and checks what reaches a fake driver and what the
 * HUD shows. SetUp links the two: the screen asks the driver for its state and sends it the throws
 * and swings, which the tests read back from the driver's fields. Time is advanced by stepping the
 * app, so delays such as the one between a ring tap and its throw are checked without waiting. The
 * helpers find the mid-screen words by searching under the popups root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/screen/DialogText.h"
#include "baseball/screen/MatchScreenBuilder.h"
#include "baseball/screen/UIPlaying.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UIRoot.h"
#include "tests/baseball/screen/FakeDriver.h"
#include "tests/support/TestApp.h"

namespace baseball::testing {
namespace {

// The built HUD in the scene "main" with the fake driver; no tables, so every pitch's ring
// lasts 2.5 s to its full timing value.
class ScreenControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QualityManager::Reset();
    QualityManager::ForceQuality(Quality::Low);
    app = std::make_unique<sv::test::TestApp>();
    BackKeyManager::Init();
    BackKeyManager::Instance()->PopAllFromStack();
    app->LoadScene("main", [this](sv::Scene&) {
      screen = MatchScreenBuilder::Build(sv::UIRoot::Create("UI Root", 480)->transform());
      driver = sv::GameObject::Create("Driver")->AddComponent<FakeDriver>();
      // Screen and driver live in the same scene and end together when TearDown resets the app.
      screen->driver = driver.get();
    });
    sv::Time::SetTimeScale(1);
  }
  void TearDown() override {
    app.reset();
    QualityManager::Reset();
    sv::Time::SetTimeScale(1);
  }
  DialogGame& g() { return screen->dialogGame; }
  // The picture of the last mid-screen word.
  std::string MidWord() {
    // The newest word is taken to be the last one found, so a test that shows several closes the
    // old ones and steps a frame in between.
    auto words = Words();
    if (words.empty()) return "";
    DialogMidText* mid = words.back();
    if (mid->great->activeSelf()) return "Great!";
    if (mid->early->activeSelf()) return "Too Early!";
    // Lateness is not looked up but concluded from the other two pictures being off.
    return "Too Late!";
  }

  std::vector<DialogMidText*> Words() {
    return screen->popupsRoot->gameObject()->GetComponentsInChildren<DialogMidText>();
  }

  std::unique_ptr<sv::test::TestApp> app;
  sv::Ref<UIPlaying> screen;
  sv::Ref<FakeDriver> driver;
};

TEST_F(ScreenControlsTest, TheRingTapReadsItsTimingAndThrowsOnceHalfASecondLater) {
  struct Case { float pitchTime; const char* word; };
  // The timing reported is the time divided by the ring's 2.5 seconds: 0.5 gives 0.2, too early;
  // 1.25 gives 0.5, great; 2.0 gives 0.8, too late.
  const Case cases[] = {{0.5f, "Too Early!"}, {1.25f, "Great!"}, {2.0f, "Too Late!"}};
  for (const Case& c : cases) {
    driver->offsets.clear();
    driver->throws = 0;
    screen->ShowChoiceTiming();
    EXPECT_TRUE(g().pitchAll->activeSelf());
    // The ring's clock is set directly, which puts the tap at an exact time without stepping
    // there.
    screen->pitchTime = c.pitchTime;
    screen->Click();
    screen->Click();  // a second tap on the closing ring does nothing
    ASSERT_EQ(driver->offsets.size(), 1u);
    EXPECT_FLOAT_EQ(driver->offsets[0], c.pitchTime / 2.5f);
    EXPECT_EQ(MidWord(), c.word) << c.pitchTime;
    // At 0.4 seconds after the tap nothing is thrown, at 0.6 the throw has happened, and at 1.1
    // the ring is gone with still only one throw.
    app->StepSeconds(0.4f);
    EXPECT_EQ(driver->throws, 0);
    app->StepSeconds(0.2f);
    EXPECT_EQ(driver->throws, 1);
    app->StepSeconds(0.5f);
    EXPECT_FALSE(g().pitchAll->activeSelf());
    EXPECT_EQ(driver->throws, 1);
    for (DialogMidText* mid : Words()) mid->Close();
    app->Step();
  }
}

TEST(TimingWord, OnlyTheOpenWindowIsGreat) {
  // The ends of the great window do not belong to it: 0.6 is late, and so is 0.48, although 0.47
  // is still early. The last row is the value an untapped ring stops at, 10 seconds over 2.5.
  const std::pair<float, const char*> cases[] = {
      {0.0f, "Too Early!"}, {0.47f, "Too Early!"}, {0.48f, "Too Late!"}, {0.5f, "Great!"},
      {0.59f, "Great!"},    {0.6f, "Too Late!"},   {4.0f, "Too Late!"}};
  for (const auto& [t, word] : cases) EXPECT_STREQ(UIPlaying::TimingWord(t), word) << t;
}

TEST_F(ScreenControlsTest, ATapWithNoRingAndNoBallInTheAirDoesNothingAndAnUntappedRingStopsAtTen) {
  screen->Click();
  EXPECT_TRUE(driver->offsets.empty());
  EXPECT_EQ(driver->hits, 0);
  screen->ShowChoiceTiming();
  app->StepSeconds(11);
  EXPECT_FLOAT_EQ(screen->pitchTime, 10);
}

TEST_F(ScreenControlsTest, SwingsWithinASecondOfTheLastAreIgnored) {
  // With the ball in the air, button 0 counts as a swing; without it, the same button gives no
  // hit.
  screen->SetInAir(true);
  screen->OnButtonClick(0);
  app->StepSeconds(0.5f);
  screen->OnButtonClick(0);
  EXPECT_EQ(driver->hits, 1);
  // This swing comes 1.1 seconds after the first but only 0.6 after the ignored one, so an ignored
  // swing must not restart the wait.
  app->StepSeconds(0.6f);
  screen->OnButtonClick(0);
  EXPECT_EQ(driver->hits, 2);
  EXPECT_TRUE(driver->offsets.empty());  // no ring tap meanwhile
}

TEST_F(ScreenControlsTest, TheBackgroundDuringTheOpeningEndsItAndIsNoTap) {
  driver->start = true;
  // The ball is put in the air as well, so that the tap would be a swing if the opening did not
  // take it first.
  screen->SetInAir(true);
  screen->OnButtonClick(0);
  EXPECT_EQ(driver->openingsEnded, 1);
  EXPECT_EQ(driver->hits, 0);
}

TEST_F(ScreenControlsTest, ThePitchButtonsFollowThePitcherAndOneChoiceOpensTheAim) {
  screen->ShowChoicePitch();
  EXPECT_TRUE(g().pitchButtons->activeSelf());
  const int shownFor3[5] = {1, 1, 1, 0, 0};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(g().buttonPitch[k]->activeSelf(), shownFor3[k] == 1);
  // Button numbers start one above the list: 2 picks the second of the fake's pitch types, the
  // curve.
  screen->OnButtonClick(2);
  EXPECT_EQ(driver->chosen, EPitchType::Curve);
  EXPECT_FALSE(g().pitchButtons->activeSelf());
  EXPECT_TRUE(g().spriteBoxInThrow->activeSelf());
  EXPECT_TRUE(g().spriteBall->activeSelf());
  EXPECT_TRUE(g().spritePress->activeSelf());

  // Five entries fill all the buttons; that they are the same type does not matter, as only the
  // count decides what is shown.
  driver->types.assign(5, EPitchType::Sinker);
  screen->ShowChoicePitch();
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(g().buttonPitch[k]->activeSelf());
  screen->OnButtonClick(7);
  EXPECT_EQ(driver->pauses, 1);
}

TEST_F(ScreenControlsTest, TheAimStaysInsideThePadAndReadsInGridUnits) {
  screen->ShowChoicePosition();
  EXPECT_FLOAT_EQ(screen->GetTargetX(), 2);  // resting in the middle sideways
  // The point lies far outside the pad on both axes and must be pulled back to its edge, x to 70
  // and y to 100 below the resting height of 24.
  screen->AimAt({500, -500});
  const sv::Vector3 marker = g().spriteBall->transform()->localPosition();
  EXPECT_FLOAT_EQ(marker.x, 70);
  EXPECT_FLOAT_EQ(marker.y, 24 - 100);
  // The figure shows its real target by passing the mirrored column.
  screen->SetTargetXY(4 - 1.5f, 2.5f);
  // The setter was given 2.5 and the getter answers 4 - 2.5 = 1.5: sideways the two are mirrored
  // about the middle, 2, while the height comes back unchanged.
  EXPECT_FLOAT_EQ(screen->GetTargetX(), 1.5f);
  EXPECT_FLOAT_EQ(screen->GetTargetY(), 2.5f);
}

TEST_F(ScreenControlsTest, ThePitchSpeedShowsWhereThePitchCrossedTheZone) {
  driver->bats = true;
  screen->ShowBallSpeed();
  EXPECT_EQ(g().labelSpeed->text(), "88MPS");
  EXPECT_EQ(g().labelPitch->text(), "Slider");
  const sv::Vector3 at = g().spriteBallHit->transform()->localPosition();
  // The fake's pitch crossed at 1.5 across and 2.5 up. Measured from the middle, 2, that is -0.5
  // and 0.5, each scaled by its own factor.
  EXPECT_FLOAT_EQ(at.x, -0.5f * UIPlaying::fHitX);
  EXPECT_FLOAT_EQ(at.y, 0.5f * UIPlaying::fHitY);
  EXPECT_TRUE(g().spriteSpeedBg->activeSelf());
  screen->HideSpeedAndBox();
  EXPECT_FALSE(g().spriteSpeedBg->activeSelf());
  EXPECT_FALSE(g().spriteBallHit->activeSelf());
}

TEST_F(ScreenControlsTest, TheBaseMapReplacesTheBoardWhileTheBallIsInPlay) {
  // The flags stand for first, second and third base, followed by the speeds in the same order and
  // the batter's last. Marker 0 is the batter, shown without a flag of its own and labelled 8.
  screen->ShowBaseRun(true, false, true, 5, 6, 7, 8);
  EXPECT_FALSE(g().containerBoard->activeSelf());
  EXPECT_FALSE(g().containerPause->activeSelf());
  const bool shown[4] = {true, true, false, true};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(g().baseMarkers[k]->activeSelf(), shown[k]);
  EXPECT_EQ(g().baseMarkerLabels[0]->text(), "8");
  EXPECT_EQ(g().baseMarkerLabels[3]->text(), "7");
  sv::GameObject& batter = *g().baseMarkers[0];
  screen->SetBaseRunPosition(batter, {0, 0, 0});  // home plate
  EXPECT_TRUE(batter.activeSelf());
  screen->SetBaseRunPosition(batter, {-10, 0, -10});  // behind the plate, off the map
  EXPECT_FALSE(batter.activeSelf());
  screen->HideBaseRun();
  EXPECT_TRUE(g().containerBoard->activeSelf());
  EXPECT_FALSE(g().containerBase->activeSelf());
}

TEST_F(ScreenControlsTest, NoPauseWhileAPlayIsFinishing) {
  // An unfinished play makes the request vanish without a trace on the stack; the same call
  // succeeds once the driver says otherwise.
  driver->finish = true;
  screen->ShowPause({}, {}, {});
  EXPECT_TRUE(BackKeyManager::Instance()->Stack().empty());
  driver->finish = false;
  screen->ShowPause({}, {}, {});
  EXPECT_EQ(BackKeyManager::Instance()->Stack().size(), 1u);
}

TEST_F(ScreenControlsTest, TheScoreboardShowsTheGameAndKeepsItsIndicatorsWhileHidden) {
  GameData game;
  game.Scoreboard = std::make_shared<ScoreboardData>();
  game.HomeTeam = std::make_shared<TeamData>();
  game.VisitingTeam = std::make_shared<TeamData>();
  ScoreboardData& board = *game.Scoreboard;
  board.Inning = 2;
  board.Balls = 3;
  board.Strikes = 2;
  // A base holds a player's number, and -1 means that it is empty.
  board.PlayerOnFirst = board.PlayerOnThird = -1;
  board.PlayerOnSecond = 7;
  ScoreBoard& s = *g().scoreBoard;
  const char* outs[] = {"No Outs", "1 Out", "2 Outs", "3 Outs", "3 Outs"};
  for (int k = 0; k <= 4; ++k) {
    board.Outs = k;  // 4 leaves the label as it was
    s.UpdateScoreBoard(game);
    EXPECT_EQ(s.Outs->text(), outs[k]);
  }
  EXPECT_EQ(s.Inning->text(), "2nd");
  EXPECT_EQ(s.BallsAndStrikes->text(), "3-2");
  EXPECT_TRUE(s.SecondBaseActive->activeSelf());
  EXPECT_FALSE(s.FirstBaseActive->activeSelf());
  s.gameObject()->SetActive(false);
  board.PlayerOnSecond = -1;
  s.UpdateScoreBoard(game);
  // The hidden board ignored the update, so the indicator keeps its old state although second base
  // is now empty. activeSelf reads the object's own flag and is not affected by the hidden parent.
  EXPECT_TRUE(s.SecondBaseActive->activeSelf());
}

}  // namespace
}  // namespace baseball::testing
