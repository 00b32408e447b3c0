/*
 * Checks how a stage's clock, score and relive offer decide between winning and failing. A test
 * starts the stage with Play, sets the clock going with a throw or runs it down with
 * RunOutTheClock, and then reads the stage's fields and the win and fail screens. The target is
 * judged on the clock's steps, so waiting times are chosen to fall between or just past them. A
 * time-out leads to the relive offer when a video is available, and otherwise straight to the fail
 * screen.
 */
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/Arcade_BSKReliveLayer.h"
#include "platform/log/Debug.h"
#include "platform/services/AdsSystem.h"
#include "platform/time/Time.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

constexpr int kGame = ArcadeScene::kStaticGame;

TEST_F(ArcadeTest, TheClockStandsStillUntilTheFirstThrowAndTheStageCannotBeLostBefore) {
  Play(kGame);
  EXPECT_EQ(stage().timeLeft, kSeconds);
  // Three seconds more than the whole stage lasts, so a clock that ran without a throw would have
  // reached zero by now.
  t.StepSeconds(kSeconds + 3);
  EXPECT_EQ(stage().timeLeft, kSeconds);
  EXPECT_FALSE(FailShown());
  ThrowMiddleBall();
  // Despite its name, timeStop is true once the throw has set the clock running; the next lines
  // show the clock falling by one.
  EXPECT_TRUE(stage().timeStop);
  EXPECT_EQ(stage().GetShootTotal(), 1);
  t.StepSeconds(1.1f);
  EXPECT_EQ(stage().timeLeft, kSeconds - 1);
}

TEST_F(ArcadeTest, AStageIsWonAtTheClockStepAfterTheTargetIsReached) {
  Play(kGame);
  ThrowMiddleBall();
  // Moves off the moment of the throw, so the baskets score between two clock steps and the win is
  // not yet shown when it is checked.
  t.StepSeconds(0.2f);
  Basket(3);
  Basket(3);
  EXPECT_EQ(stage().GetScore(), kTarget);
  EXPECT_FALSE(WinShown()) << "the target is looked at once a clock step";
  // One clock step is at most a second away; the 0.05 allows for the frame in which it is noticed.
  EXPECT_LE(Seconds(WinShown, 1.5f), 1.05f);
  EXPECT_EQ(stage().gameStatus, GameStatus::Status_LevelUp);
  EXPECT_TRUE(stage().particlework->activeSelf());
  // The 2.5 seconds that follow would take two steps off a clock that was still running.
  const int left = stage().timeLeft;
  t.StepSeconds(2.5f);
  EXPECT_EQ(stage().timeLeft, left) << "after a win the clock no longer falls";
  EXPECT_FALSE(FailShown());
}

TEST_F(ArcadeTest, ReachingTheTargetInTheStepTheClockReachesZeroWins) {
  Play(kGame);
  ThrowMiddleBall();
  // The baskets must score within the last second, so the test waits for 1 on the clock. Three
  // baskets of 2 give the 6 points that two baskets of 3 give above.
  ASSERT_TRUE(t.StepUntil([this] { return stage().timeLeft == 1; }, kSeconds));
  Basket(2);
  Basket(2);
  Basket(2);
  ASSERT_TRUE(t.StepUntil([this] { return stage().timeLeft == 0; }, 1.5f));
  EXPECT_TRUE(WinShown());
  EXPECT_FALSE(FailShown());
}

TEST_F(ArcadeTest, ATimeOutWithoutAVideoFailsAtOnce) {
  // Set before play begins, so no video is available when the clock runs out and no relive can be
  // offered.
  sv::AdsSystem::SetFill(sv::AdFill::Empty);
  Play(kGame);
  RunOutTheClock();
  EXPECT_TRUE(FailShown());
  EXPECT_FALSE(stage().reliveLayer->activeSelf());
  EXPECT_EQ(stage().gameStatus, GameStatus::Status_Over);
  EXPECT_TRUE(sv::Debug::Contains("Game Over!!!"));
}

TEST_F(ArcadeTest, TheOneReliveComesFromAWatchedVideoAndASecondTimeOutFails) {
  Play(kGame);
  RunOutTheClock();
  ASSERT_TRUE(stage().reliveLayer->activeSelf()) << "a video is there, so a relive is offered";
  EXPECT_FALSE(FailShown());
  // Game time stands still during the offer, so the panel's slide, its bar and the video have to
  // run on real time.
  EXPECT_EQ(sv::Time::timeScale(), 0);
  EXPECT_EQ(stage().gameStatus, GameStatus::Status_Normal);
  // Lets the panel finish its slide before the button is pressed.
  t.StepSeconds(0.7f);
  ASSERT_TRUE(Press("ReliveButton"));
  // The simulated video runs five seconds of real time, then the host answers.
  ASSERT_TRUE(t.StepUntil([this] { return !stage().reliveLayer->activeSelf(); }, 7));
  EXPECT_TRUE(stage().hasRelive);
  EXPECT_EQ(stage().timeLeft, stage().reliveTime);
  EXPECT_FLOAT_EQ(sv::Time::timeScale(), 1.4f);
  EXPECT_FALSE(FailShown());
  t.Step(2);
  EXPECT_EQ(ActiveIndex(), kGame) << "the video paid the relive, not a level skip";

  // No new throw is made: after the relive the clock runs down by itself, from reliveTime.
  ASSERT_TRUE(t.StepUntil([this] { return stage().timeLeft == 0; }, stage().reliveTime + 2.0f));
  t.Step();
  EXPECT_TRUE(FailShown());
  // The relive has been used, so this time-out ends the stage with no second offer.
  EXPECT_FALSE(stage().reliveLayer->activeSelf());
}

TEST_F(ArcadeTest, TheReliveOfferRunsOutOnRealTimeAfterItsSlideAndFails) {
  Play(kGame);
  RunOutTheClock();
  ASSERT_TRUE(stage().reliveLayer->activeSelf());
  auto& offer = *stage().reliveLayer->GetComponent<Arcade_BSKReliveLayer>();
  t.StepSeconds(0.3f);
  EXPECT_FALSE(offer.countDown) << "the bar waits for the panel's slide";
  t.StepSeconds(0.4f);
  EXPECT_TRUE(offer.countDown);
  // From the offer's showing: the slide, then the bar.
  const float seconds = 0.7f + Seconds(FailShown, offer.delayTime + 2);
  EXPECT_NEAR(seconds, Arcade_BSKReliveLayer::kSlideSeconds + offer.delayTime, 0.1f);
  EXPECT_FALSE(stage().reliveLayer->activeSelf());
}

TEST_F(ArcadeTest, AVideoClosedBeforeItsEndGivesNoReliveAndTheOfferRunsOut) {
  Play(kGame);
  RunOutTheClock();
  t.StepSeconds(0.7f);
  ASSERT_TRUE(Press("ReliveButton"));
  // One second into a video of five, so closing it now earns nothing.
  t.StepSeconds(1);
  const sv::Rect close = sv::AdsSystem::CloseButtonRect();
  t.Tap(close.center());
  // The offer's bar still has to run out after the video is closed, hence the long limit.
  ASSERT_TRUE(t.StepUntil(FailShown, 12));
  EXPECT_FALSE(stage().hasRelive);
  EXPECT_EQ(ActiveIndex(), kGame);
}

TEST_F(ArcadeTest, TheCloseButtonOfTheOfferFailsTheStage) {
  Play(kGame);
  RunOutTheClock();
  t.StepSeconds(0.7f);
  ASSERT_TRUE(Press("CloseButton"));
  t.Step(2);
  EXPECT_TRUE(FailShown());
  EXPECT_FALSE(stage().hasRelive);
}

}  // namespace
}  // namespace arcade::test
