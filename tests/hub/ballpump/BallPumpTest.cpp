/*
 * Plays the pump through its button and checks the gauge, the result and the effects. Each held
 * frame adds 5.2 of air at either frame rate. A release strictly between 140 and 170 wins, one
 * above 170 bursts the ball, and one at or below 140, or exactly at 170, decides nothing and keeps
 * the air. Reaching the top bursts the ball without a release. The panels follow after a delay in
 * game time, so the tests count pumping in frames and waiting in seconds.
 */
#include <cmath>

#include "hub/ballpump/BallPumpManager.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "tests/hub/ballpump/PumpFixture.h"

namespace hub::test {
namespace {

using sv::HapticPulse;

// The win panel shows 1 s of game time after the release: 2 s of real time at the pump's
// slow motion.
constexpr float kPanelAfter = 2.0f;

TEST_P(PumpTest, TheReleaseDecidesByTheFramesPumped) {
  struct Case {
    int frames;  // 5.2 of air each
    bool won;
    bool burst;
  };
  // The rows sit on both sides of each bound: 26 frames give 135.2 and 27 give 140.4, 32 give
  // 166.4 and 33 give 171.6.
  for (const Case& c : {Case{26, false, false}, Case{27, true, false}, Case{32, true, false},
                        Case{33, false, true}}) {
    SCOPED_TRACE(c.frames);
    Enter();
    Pump(c.frames);
    EXPECT_NEAR(gauge(), 5.2f * c.frames, 1e-3f);
    EXPECT_EQ(pump().decided(), c.won || c.burst);
    EXPECT_EQ(pump().Balls[0]->activeSelf(), !c.burst);
    EXPECT_EQ(pump().Burst[0]->activeSelf(), c.burst);
    EXPECT_EQ(pump().PumpButton->gameObject()->activeSelf(), !c.won && !c.burst);
    // Looks at 1.9 s and again at 2.05 s, just before and just after the panel is due.
    t.StepSeconds(kPanelAfter - 0.1f);
    EXPECT_FALSE(WinShown() || FailShown()) << "a panel before its second";
    t.StepSeconds(0.15f);
    EXPECT_EQ(WinShown(), c.won);
    EXPECT_EQ(FailShown(), c.burst);
  }
}

TEST_P(PumpTest, OnlyAReleaseStrictlyInsideTheWindowWins) {
  struct Case {
    float gauge;
    bool decided;
  };
  for (const Case& c : {Case{140, false}, Case{140.5f, true}, Case{169.5f, true}, Case{170, false},
                        Case{170.5f, true}}) {
    SCOPED_TRACE(c.gauge);
    Enter();
    // Sets the gauge directly, because steps of 5.2 never land on 140 or 170. Calling the release
    // handler without a press also keeps a frame of pumping from adding air.
    pump().Airslide->SetValue(c.gauge);
    ASSERT_TRUE(t.Call("BallPumpManager.PumpbuttonUp"));
    EXPECT_EQ(pump().decided(), c.decided);
    EXPECT_EQ(pump().Airslide->value(), c.gauge) << "a release keeps the air";
  }
}

TEST_P(PumpTest, ALowReleaseKeepsTheAirAndTheNextPressGoesOn) {
  Enter();
  Pump(20);
  EXPECT_FALSE(pump().decided());
  EXPECT_FALSE(pump().PumpBool);
  // The wait shows that air does not leak between presses: 20 frames leave 104, and 8 more add
  // 41.6 to make 145.6.
  t.StepSeconds(0.5f);
  EXPECT_NEAR(gauge(), 104, 1e-3f);
  Pump(8);
  EXPECT_NEAR(gauge(), 145.6f, 1e-3f);
  t.StepSeconds(kPanelAfter + 0.1f);
  EXPECT_TRUE(WinShown());
}

TEST_P(PumpTest, HoldingOnBurstsOnceAtTheTop) {
  Enter();
  EXPECT_EQ(sv::Time::timeScale(), BallPumpManager::kPumpingTimeScale);
  Hold();
  // The press pumps a frame too, so this makes 48 frames and 249.6. The next frame would bring
  // 254.8, but the gauge stops at kTop and the ball bursts.
  t.Step(47);
  EXPECT_NEAR(gauge(), 249.6f, 1e-3f);
  EXPECT_FALSE(pump().decided());
  t.Step();
  EXPECT_EQ(gauge(), BallPumpManager::kTop);
  EXPECT_TRUE(pump().decided());
  EXPECT_FALSE(pump().PumpBool);
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_TRUE(pump().Burst[0]->activeSelf());
  EXPECT_EQ(pump().BlendBall->transform()->localScale(), sv::Vector3(1.1f, 1.25f, 1.15f));

  // Still holding on: no second burst, no more air, the burst shape stays.
  t.StepSeconds(0.5f);
  EXPECT_EQ(Pulses(HapticPulse::Vibrate), 1);
  EXPECT_EQ(pump().BlendBall->transform()->localScale(), sv::Vector3(1.1f, 1.25f, 1.15f));
  EXPECT_FALSE(FailShown());
  LetGo();
  // With the 0.5 s above this makes 1.1 s since the burst, enough for the panel because time runs
  // at full speed again.
  t.StepSeconds(0.6f);
  EXPECT_TRUE(FailShown()) << "1 s of game time after the burst, at the time scale restored";
  EXPECT_EQ(gauge(), 0);
  EXPECT_FALSE(pump().Burst[0]->activeSelf());
  EXPECT_FALSE(pump().PumpButton->gameObject()->activeSelf());
  EXPECT_FALSE(WinShown());
}

TEST_P(PumpTest, TheBallDeflatesAndSwellsAsTheAirGoesIn) {
  Enter();
  sv::SkinnedMeshRenderer& ball = *pump().BlendBall;
  EXPECT_EQ(ball.gameObject()->transform()->parent()->gameObject(), pump().Balls[0].get());
  EXPECT_EQ(ball.GetBlendShapeWeight(0), 100);
  Hold();
  t.Step(27);
  // 28 frames have pumped, the press and 27 steps, and each takes 3.5 off the weight: 100 - 98
  // leaves 2. The scale has not begun to grow yet.
  EXPECT_NEAR(ball.GetBlendShapeWeight(0), 100 - 3.5f * 28, 1e-3f);
  EXPECT_EQ(ball.transform()->localScale(), sv::Vector3(1, 1, 1));
  t.Step(19);  // 47 frames: above 220
  EXPECT_GT(ball.transform()->localScale().x, 1.01f);
  EXPECT_TRUE(pump().Pump->enabled());
  LetGo();
  EXPECT_FALSE(pump().Pump->enabled());
}

TEST_P(PumpTest, PressesAfterTheResultTakeNoAir) {
  Enter();
  Pump(30);
  ASSERT_TRUE(pump().decided());
  const float won = gauge();
  // The button is hidden once there is a result, so the handler is called directly to show that it
  // refuses the press by itself.
  ASSERT_TRUE(t.Call("BallPumpManager.PumpbuttonDown"));
  t.Step(5);
  EXPECT_FALSE(pump().PumpBool);
  EXPECT_EQ(gauge(), won);
}

TEST_P(PumpTest, PulsesAndSoundsFollowThePump) {
  Enter();
  Hold();
  EXPECT_EQ(Pulses(HapticPulse::HeavyImpact), 1);
  EXPECT_TRUE(pump().PumpSound->isPlaying());
  // With the frame of the press this makes 29 frames, or 150.8 of air, so letting go wins and adds
  // the second heavy pulse.
  t.Step(28);
  LetGo();
  EXPECT_FALSE(pump().PumpSound->isPlaying());
  EXPECT_EQ(Pulses(HapticPulse::HeavyImpact), 2) << "the press and the win";
  EXPECT_EQ(Pulses(HapticPulse::Vibrate), 0);
  EXPECT_TRUE(pump().particlework->activeSelf());
  EXPECT_TRUE(pump().particlework->GetComponent<sv::AudioSource>()->isPlaying());
  EXPECT_TRUE(pump().Balls[0]->GetComponent<sv::Animator>()->enabled())
      << "a stroke reached its bottom and woke the ball";

  Enter();
  // 34 frames make 176.8, above the window, so this release bursts the ball.
  Pump(34);
  EXPECT_TRUE(pump().Burst[0]->GetComponent<sv::AudioSource>()->isPlaying()) << "the bang";
}

// The pump stands from the first frame, the tutorial card beside it on the first visit.
TEST_P(PumpTest, TheTutorialShowsOnTheFirstVisitOnly) {
  Enter();
  EXPECT_TRUE(pump().TutorialCanvas->activeSelf());
  EXPECT_TRUE(pump().MainPump->activeSelf());
  EXPECT_FALSE(sv::Debug::Contains("yes"));
  Hold();
  EXPECT_FALSE(pump().TutorialCanvas->activeSelf());
  EXPECT_TRUE(pump().MainPump->activeSelf());
  EXPECT_FALSE(pump().TutorialText->activeSelf());
  LetGo();

  // The prefs are kept between the two entries of one test, so this counts as a later visit.
  Enter();
  EXPECT_FALSE(pump().TutorialCanvas->activeSelf());
  EXPECT_TRUE(pump().MainPump->activeSelf());
  EXPECT_TRUE(sv::Debug::Contains("yes"));
  EXPECT_EQ(sv::Prefs::GetInt(BallPumpManager::kFirstRunKey), 1);
}

// Covers the PumpTest cases in BallPumpChainTest.cpp as well, which has no instantiation of its
// own. Pumping that depended on the length of a frame would fail at one of the two rates.
INSTANTIATE_TEST_SUITE_P(FrameRates, PumpTest, ::testing::Values(30, 60), RateName);

}  // namespace
}  // namespace hub::test
