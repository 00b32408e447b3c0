#include <cmath>
#include <string>

#include "hub/fingerspin/FingerSpinScene.h"
#include "hub/fingerspin/MissedSwipe.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneTools.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/hub/fingerspin/SpinFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::HapticPulse;
using sv::Vector3;

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST_P(SpinTest, OnlyAFastEnoughSwipeSpinsTheBallAndFillsTheGauge) {
  struct Case {
    float length;
    int direction;
    bool spins;
  };
  for (const Case& c : {Case{0.5f, 1, false}, Case{1, 1, true}, Case{1, -1, true}}) {
    SCOPED_TRACE(std::to_string(c.length) + " " + std::to_string(c.direction));
    Enter();
    Swipe(c.length, 1, c.direction);
    EXPECT_NEAR(ball().swipeSpeed(), c.length, 0.01f);
    t.Step();
    const Vector3 spin = level().football->angularVelocity();
    if (c.spins) {
      EXPECT_LT(spin.x, -1) << "the first component always turns one way";
      EXPECT_NEAR(spin.y, 0, 0.05f);
      EXPECT_NEAR(spin.z, 0, 0.05f);
    } else {
      EXPECT_EQ(spin, Vector3::zero());
    }
    t.StepSeconds(0.2f);
    const float halfway = gauge();
    t.StepSeconds(0.25f);
    EXPECT_EQ(gauge(), c.spins ? 10 : 0) << "10 more, 0.5 every 0.02 s";
    if (c.spins) EXPECT_NEAR(halfway, 5.5f, 1.6f);
    EXPECT_EQ(ball().TutorialText->activeSelf(), !c.spins);
  }
}

// A swipe counts only from the ball; one begun beside it spins nothing but says so on screen,
// for a moment, while a swipe from the ball never does.
TEST_P(SpinTest, ASwipeBegunBesideTheBallShowsWhereToStart) {
  Enter();
  auto* missed = static_cast<MissedSwipe*>(sv::SceneTools::FindByClass("MissedSwipe"));
  ASSERT_NE(missed, nullptr);
  sv::GameObject* sign = missed->sign.get();
  ASSERT_NE(sign, nullptr);
  EXPECT_FALSE(sign->activeSelf());
  SwipeFromBeside();
  t.Step();
  EXPECT_TRUE(sign->activeSelf());
  EXPECT_EQ(gauge(), 0);
  t.StepSeconds(2);
  EXPECT_FALSE(sign->activeSelf());
  GoodSwipe();
  EXPECT_FALSE(sign->activeSelf());
  EXPECT_GT(gauge(), 0);
}

TEST_P(SpinTest, TheEleventhGoodSwipeFromAnEmptyGaugeWins) {
  Enter();
  for (int swipe = 1; swipe <= 10; ++swipe) GoodSwipe();
  EXPECT_EQ(gauge(), 100);
  EXPECT_FALSE(WinShown()) << "the win reads the gauge before the swipe's own rise";
  GoodSwipe();  // 0.4 s of the celebration seen, the panel not yet over it
  EXPECT_FALSE(WinShown());
  EXPECT_TRUE(level().particlework->activeSelf());
  EXPECT_FALSE(ball().SpinningStart);
  t.StepSeconds(Rotate::kWinPanelDelay - kBetweenSwipes + 0.05f);
  EXPECT_TRUE(WinShown());

  // Won: the ball no longer tilts off, and a drop would not show the fail panel.
  t.StepSeconds(4);
  EXPECT_EQ(tilt(), 0);
  EXPECT_FALSE(ball().ballLost());
  ASSERT_TRUE(t.Call("BasketballScript.DoneWithTheBall"));
  t.StepSeconds(2.5f);
  EXPECT_FALSE(FailShown());
}

// A player who keeps swiping across the ball as the win panel opens over it never presses its
// NEXT that way: the panel stays until NEXT is tapped.
TEST_P(SpinTest, SwipesGoingOnOverTheWinPanelNeverPressNext) {
  Enter();
  for (int swipe = 1; swipe <= 15; ++swipe) GoodSwipe();
  EXPECT_TRUE(WinShown());
  EXPECT_EQ(sv::SceneManager::GetActiveScene().buildIndex(), FingerSpinScene::kGame);
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(sv::SceneManager::GetActiveScene().buildIndex(), kNextGame);
}

TEST_P(SpinTest, TheBallTiltsASecondAfterTheLastGoodSwipe) {
  Enter();
  GoodSwipe();
  t.StepSeconds(0.5f);  // 0.9 s after the swipe
  EXPECT_EQ(tilt(), 0);
  EXPECT_TRUE(ball().SpinningStart);
  GoodSwipe();  // the countdown starts again
  t.StepSeconds(0.5f);
  EXPECT_EQ(tilt(), 0);
  t.StepSeconds(0.4f);
  EXPECT_FALSE(ball().SpinningStart);
  EXPECT_GT(std::abs(tilt()), 0.5f) << "leaning to a side";

  // A good swipe straightens it and the lean that was running never ends the attempt.
  GoodSwipe();
  EXPECT_EQ(tilt(), 0);
  t.StepSeconds(2.5f);
  EXPECT_FALSE(ball().ballLost());
}

TEST_P(SpinTest, ABallLeftToTiltDropsAndTheLevelFails) {
  Enter();
  GoodSwipe();
  t.StepSeconds(3.1f);  // 1 s to the tilt, 2.2 s of it
  ASSERT_TRUE(ball().ballLost());
  EXPECT_NEAR(std::abs(tilt()), 38, 0.5f);
  EXPECT_TRUE(level().football->useGravity());
  EXPECT_EQ(level().football->constraints(), sv::RigidbodyConstraints::None);
  const float dropped = ball().transform()->position().y;
  t.StepSeconds(1.5f);
  EXPECT_LT(ball().transform()->position().y, dropped - 0.5f) << "it falls off the finger";
  EXPECT_FALSE(FailShown());
  t.StepSeconds(0.6f);
  EXPECT_TRUE(FailShown());
  EXPECT_FALSE(WinShown());

  // Swipes after the drop do nothing.
  const int pulses = Pulses(HapticPulse::HeavyImpact);
  const float filled = gauge();
  Swipe(kGoodLength, kGoodSeconds);
  t.StepSeconds(0.5f);
  EXPECT_EQ(gauge(), filled);
  EXPECT_EQ(Pulses(HapticPulse::HeavyImpact), pulses);
}

TEST_P(SpinTest, ASwipeOfNoTimeOrNoLengthSpinsNothing) {
  Enter();
  sv::Time::SetTimeScale(0);  // the clock stands still between press and release
  Swipe(kGoodLength, kGoodSeconds);
  EXPECT_TRUE(sv::Debug::Contains("Swipe took no time: no spin"));
  sv::Time::SetTimeScale(1);
  Swipe(0, kGoodSeconds);
  EXPECT_EQ(ball().swipeSpeed(), 0);
  t.StepSeconds(0.5f);
  EXPECT_TRUE(Finite(level().football->angularVelocity()));
  EXPECT_EQ(level().football->angularVelocity(), Vector3::zero());
  EXPECT_TRUE(Finite(ball().transform()->position()));
  EXPECT_EQ(gauge(), 0);
  EXPECT_FALSE(ball().SpinningStart);
  const std::string speed = "Swipe speed ";
  for (const auto& line : sv::Debug::Lines()) {
    if (line.text.rfind(speed, 0) == 0) EXPECT_EQ(line.text, speed + "0.000000");
  }
}

TEST_P(SpinTest, LosingTheBallWithAMessageShowsTheFailPanel) {
  for (const char* method : {"Rotate.LessSpeed", "Rotate.MorePower"}) {
    SCOPED_TRACE(method);
    Enter();
    ASSERT_TRUE(t.Call(method));
    EXPECT_TRUE(level().football->useGravity());
    EXPECT_TRUE(level().FingerCollider->isTrigger());
    EXPECT_EQ(level().WinLoseText->text(),
              std::string(method) == "Rotate.LessSpeed" ? Rotate::kTooSlow : Rotate::kTooHard);
    t.StepSeconds(1.1f);
    EXPECT_TRUE(FailShown());
    EXPECT_FALSE(WinShown());
    EXPECT_EQ(sv::Prefs::GetInt("LevelNumber", 1), 1) << "a lost ball counts no level";
  }
}

TEST_P(SpinTest, TheTiltCountDownGoesAFrameAtATime) {
  Enter();
  ball().TiltTheBall(0.5f);
  sv::Time::SetTimeScale(0);
  t.Step(10);  // a stopped clock holds the count, not the game
  EXPECT_FALSE(sv::Debug::Contains("TiltTheBall"));
  EXPECT_TRUE(sv::Debug::Contains("time 0.5"));
  sv::Time::SetTimeScale(1);
  t.StepSeconds(0.6f);
  EXPECT_TRUE(sv::Debug::Contains("TiltTheBall"));
  EXPECT_EQ(level().football->constraints(), sv::RigidbodyConstraints::None);
}

TEST_P(SpinTest, PulsesAndSoundsFollowTheSwipes) {
  sv::Time::SetTimeScale(0.5f);  // as the ball pump leaves it
  Enter();
  EXPECT_EQ(sv::Time::timeScale(), 1);
  Swipe(kGoodLength, kGoodSeconds);
  EXPECT_EQ(Pulses(HapticPulse::HeavyImpact), 1);
  EXPECT_TRUE(ball().Voice->isPlaying());
  EXPECT_TRUE(level().FingerAnim->enabled());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, SpinTest, ::testing::Values(30, 60), RateName);

}  // namespace
}  // namespace hub::test
