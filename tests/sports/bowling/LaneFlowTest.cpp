/*
 * Plays whole attempts on the lane and checks what the player ends up with: the win or fail panel,
 * the throws left, the pins put back, and the scene that loads next. A test enters the scene,
 * throws with the fixture's helpers, waits for the count and then reads the controller's state. An
 * attempt has two throws, and clearing the deck with either one wins. Later tests place pins by
 * hand to reach rare physics cases, and the last one plays the full game instead of the single
 * attempt.
 */
#include "hub/ChainProgress.h"
#include "hub/MainCanvasScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/math/Rect.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sports/bowling/BowlingLaneScene.h"
#include "sports/bowling/LaneLayout.h"
#include "sports/bowling/LaneRules.h"
#include "sports/bowling/SoudEffectController.h"
#include "sports/bowling/StatisticsPreference.h"
#include "tests/sports/bowling/LaneFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace bowling::test {
namespace {

using C = BowlingGameController;

// An empty reference counts as not shown, so a panel that is not set does not crash the check.
bool Shown(const sv::Ref<sv::GameObject>& panel) { return panel && panel->activeSelf(); }
bool WinShown() { return Shown(hub::MainCanvasScript::instance->LevelComplete); }
bool FailShown() { return Shown(hub::MainCanvasScript::instance->LevelFailed); }

TEST_F(LaneTest, AStrikeWinsAtOnceWithTheCelebrationAndItsSound) {
  Enter();
  PocketThrow();
  UntilCounted();
  ASSERT_EQ(Down(), C::BATTLE_COUNT);
  // The pins are counted by now; one more frame lets the result reach the panels before they are
  // read.
  t.Step();
  EXPECT_TRUE(WinShown());
  EXPECT_FALSE(FailShown());
  EXPECT_TRUE(lane().Particle->activeSelf());
  EXPECT_EQ(lane().ShotText->text(), "1");
  EXPECT_EQ(lane().gameStatus, C::GAME_STATUS_GAME_OVER);
  EXPECT_EQ(lane().playedTimes, 1);
  EXPECT_TRUE(sv::Debug::Contains("IN INTEGRATE 0 num0"));
  EXPECT_TRUE(sv::Debug::Contains("Level Complete On Round 0"));
  auto* effects = sv::GameObject::Find("SoundEffects");
  auto* source = effects->GetComponent<sv::AudioSource>();
  EXPECT_EQ(source->clip, effects->GetComponent<SoudEffectController>()->strikeSound);
  // The request is cleared once it has been played, otherwise the same sound could start again on
  // a later frame.
  EXPECT_EQ(SoudEffectController::soundToPlay, SoudEffectController::SOUND_NONE);

  // Three seconds is well past the one second within which the lane is ready again after a throw
  // that does not end the attempt.
  t.StepSeconds(3);
  EXPECT_EQ(lane().shotno, 1) << "no second throw follows";
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(ActiveIndex(), kNextGame) << "the hand-off loads the next game";
  EXPECT_EQ(sv::Prefs::GetInt(hub::ChainProgress::kLevelName), kNextGame);
}

TEST_F(LaneTest, PinsLeftStandGoBackToTheirSpotsForTheSecondThrow) {
  Enter();
  EdgeThrow();
  UntilCounted();
  const int down = Down();
  // The test needs both kinds of pin, fallen and standing. A throw that took all or none would
  // leave one side of the loop below unchecked.
  ASSERT_GT(down, 0);
  ASSERT_LT(down, C::BATTLE_COUNT);
  EXPECT_EQ(lane().gameStatus, C::GAME_STATUS_REST);
  EXPECT_EQ(lane().ShotText->text(), "1");
  EXPECT_FALSE(WinShown() || FailShown());

  ASSERT_TRUE(t.StepUntil([&] { return lane().gameStatus == C::GAME_STATUS_PREPARE; }, 1));
  EXPECT_EQ(Down(), down) << "nothing is recounted";
  const auto spots = LaneLayout::PinSpots();
  for (int i = 0; i < C::BATTLE_COUNT; ++i) {
    SCOPED_TRACE(i);
    // battleActives is the controller's record of which pins still stand, and the objects in the
    // scene have to agree with it.
    EXPECT_EQ(lane().battles[i]->activeSelf(), lane().battleActives[i]);
    if (lane().battleActives[i]) {
      EXPECT_EQ(pin(i).position(), spots[i]);
      // A kinematic body is not moved by forces or gravity, so a pin put back on its spot cannot
      // topple while the lane waits.
      EXPECT_TRUE(pin(i).isKinematic());
    }
  }
  EXPECT_EQ(ball().position(), LaneLayout::BallStart());
  EXPECT_TRUE(ball().isKinematic());
  // Rounds count from 0, so 1 is the second throw, as in the "Round 0" and "Round 1" log lines.
  EXPECT_EQ(lane().roundRef, 1);
}

TEST_F(LaneTest, ASecondThrowThatLeavesAPinFails) {
  Enter();
  EdgeThrow();
  UntilCounted();
  ASSERT_TRUE(t.StepUntil([&] { return lane().gameStatus == C::GAME_STATUS_PREPARE; }, 1));
  // The gutter ball touches no pin, so those left by the first throw are sure to stand and the
  // attempt must fail.
  GutterThrow();
  UntilCounted();
  t.Step();
  EXPECT_TRUE(FailShown());
  EXPECT_FALSE(WinShown());
  EXPECT_EQ(lane().ShotText->text(), "0");
  EXPECT_TRUE(sv::Debug::Contains("Level Failed"));
  EXPECT_EQ(lane().gameStatus, C::GAME_STATUS_GAME_OVER);
}

TEST_F(LaneTest, ASecondThrowThatClearsTheDeckIsASpare) {
  Enter();
  // A first throw that takes nothing leaves the full deck, which lets the pocket throw clear it as
  // the second.
  GutterThrow();
  UntilCounted();
  ASSERT_EQ(Down(), 0);
  ASSERT_TRUE(t.StepUntil([&] { return lane().gameStatus == C::GAME_STATUS_PREPARE; }, 1));
  PocketThrow();
  UntilCounted();
  t.Step();
  ASSERT_EQ(Down(), C::BATTLE_COUNT);
  EXPECT_TRUE(WinShown());
  EXPECT_TRUE(sv::Debug::Contains("Level Complete On Round 1"));
  EXPECT_EQ(lane().ShotText->text(), "0");
}

TEST_F(LaneTest, FlicksThatDoNotThrowLeaveTheBallWhereItIs) {
  Enter();
  const sv::Vector2 from = BallOnScreen();
  struct Case {
    const char* what;
    sv::Vector2 to;
    float seconds;
  };
  // The test screen is 960 high: the least rise is 36 * 960 / 800 = 43.2 pixels.
  const Case cases[] = {
      {"down the screen", {0, -60}, 0.1f},
      {"too short a rise", {0, 43}, 0.1f},
      {"too slow", {0, 300}, 2.05f},
  };
  // The same starting point serves each case because none of them may move the ball. The rise of
  // 43 px misses the least rise by 0.2, and 2.05 seconds is over the limit of 2000 ms.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Flick(from, from + c.to, c.seconds);
    t.Step();
    EXPECT_EQ(lane().gameStatus, C::GAME_STATUS_PREPARE);
    EXPECT_TRUE(ball().isKinematic());
    EXPECT_EQ(ball().position(), LaneLayout::BallStart());
    EXPECT_EQ(lane().shotno, 2);
  }
  Flick(from, from + sv::Vector2{0, 44}, 0.1f);
  EXPECT_EQ(lane().gameStatus, C::GAME_BALL_RUNNING) << "just over the least rise throws";
}

TEST_F(LaneTest, ATouchInTheStripSlidesTheBallNoFurtherThanTheLane) {
  Enter();
  const float start = LaneLayout::BallStart().x;
  // 0.94 world units across the screen's width, the other way round as the camera looks back.
  t.Press({270 + 54, 50});
  // 54 px is a tenth of the 540 px width, so the ball moves 0.94 / 10 = 0.094 units.
  EXPECT_NEAR(ball().position().x, start - 0.094f, 1e-4f);
  t.Drag({535, 50});
  // 265 px from the middle would be about 0.46 units. The ball's centre stops one radius inside
  // the lane's edge instead.
  EXPECT_NEAR(ball().position().x, start - LaneLayout::kHalfWidth + LaneLayout::kBallRadius, 1e-4f);
  t.Release({535, 50});
  // The finger moved sideways only, so lifting it does not throw.
  EXPECT_EQ(lane().gameStatus, C::GAME_STATUS_PREPARE);
}

TEST_F(LaneTest, TheBackKeyLeavesForTheHomeSceneWhileTheBallRolls) {
  // The fixture registers just the lane and the next game, so the scene the back key leads to has
  // to be added here.
  sv::SceneManager::Register({0, "Home", [](sv::Scene&) {}});
  Enter();
  FullPower();
  t.Step(10);
  ASSERT_EQ(lane().gameStatus, C::GAME_BALL_RUNNING);
  t.Back();
  EXPECT_EQ(ActiveIndex(), 0);
}

TEST_F(LaneTest, APinThrownOverADeckWallDoesNotStayOutside) {
  Enter();
  FullPower();
  // Pins are held kinematic while the lane waits for a throw, so the pin is flung only after the
  // ball has reached them.
  ASSERT_TRUE(t.StepUntil([&] { return lane().gameStatus == C::GAME_BALL_COLLIDERED; }, 3));
  // A pin flung over the right-hand wall above the deck, still flying outward.
  sv::Rigidbody& flung = pin(0);
  flung.SetPosition({LaneRules::kWallRight + 0.1f, 0.4f, -10.2f});
  flung.SetVelocity({1.5f, 0, 0});
  UntilCounted();
  EXPECT_FALSE(lane().battles[0]->activeSelf()) << "it fell off the deck and counts as down";
  EXPECT_FALSE(lane().battleActives[0]);
  // The pin was switched off, not destroyed, so its body can still be read after the count.
  EXPECT_LT(flung.position().y, LaneRules::kWallsAbove);
}

TEST_F(LaneTest, WhatFallsIntoThePitStopsDead) {
  Enter();
  sv::Rigidbody& falling = pin(9);
  // No throw is made in this test, so the pin has to be released by hand before it can fall.
  falling.SetIsKinematic(false);
  falling.SetPosition({-0.04f, -0.2f, -11.2f});
  falling.SetVelocity({0.8f, -1, -2});
  ASSERT_TRUE(t.StepUntil([&] { return falling.position().y < -0.45f; }, 1));
  // Only the sideways and lengthwise speeds are checked; the pin may still be moving downward.
  EXPECT_NEAR(falling.velocity().x, 0, 1e-3f);
  EXPECT_NEAR(falling.velocity().z, 0, 1e-3f);
}

// A full game of gutter balls to its end: the final score shows alone first; the rating prompt
// comes a moment later, below the score, which stays in sight.
TEST_F(LaneTest, AtTheEndOfAFullGameTheScoreShowsBeforeTheRatingPrompt) {
  StatisticsPreference::fiveValue = -1;  // a new player's store: the prompt is due
  BowlingLaneScene::RegisterFullGame();
  ASSERT_TRUE(t.LoadScene(C::kFullGameScene));
  // Ten frames of two balls make 20 throws when each one goes into the gutter, since no strike or
  // spare adds a ball. The status check ends the loop early if the game is over.
  for (int ball = 0; ball < 20 && lane().gameStatus != C::GAME_STATUS_GAME_OVER; ++ball) {
    ASSERT_TRUE(t.StepUntil([&] { return lane().gameStatus == C::GAME_STATUS_PREPARE; }, 4)) << ball;
    GutterThrow();
    UntilCounted();
  }
  ASSERT_TRUE(t.StepUntil([&] { return lane().gameStatus == C::GAME_STATUS_GAME_OVER; }, 2));
  EXPECT_TRUE(lane().gui_texture_score_background->activeSelf());
  EXPECT_EQ(lane().gui_text_final_score[0]->text(), "0");
  EXPECT_FALSE(lane().ratePrompt->activeSelf()) << "the score alone first";
  // The two waits bracket the moment the prompt is due: 0.2 s before it, then 0.1 s after it.
  t.StepSeconds(C::kRateAfterSeconds - 0.2f);
  EXPECT_FALSE(lane().ratePrompt->activeSelf());
  t.StepSeconds(0.3f);
  ASSERT_TRUE(lane().ratePrompt->activeSelf());
  auto rect = [](const sv::GameObject& element) {
    // Corners 0 and 2 are diagonally opposite, lower left and upper right, which is all a
    // rectangle needs.
    const auto corners = element.GetComponent<sv::RectTransform>()->WorldCorners();
    return sv::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  for (const auto& digit : lane().gui_text_final_score) {
    EXPECT_FALSE(rect(*lane().ratePrompt).Overlaps(rect(*digit->gameObject())))
        << "the score stays in sight";
  }
}

}  // namespace
}  // namespace bowling::test
