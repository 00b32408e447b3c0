/*
 * Plays the finger spin through to its hand-off to game 3 and checks what that leaves behind: the
 * coins, the next ball and the chain's stored game. Progress passes from one visit to the next
 * through Prefs, so a test that wants a certain ball stores it before Enter(), which loads the
 * scene anew.
 */
#include "hub/ChainProgress.h"
#include "hub/CasualProgress.h"
#include "hub/fingerspin/FingerSpinScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "tests/hub/fingerspin/SpinFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::Prefs;

constexpr int kBalls = 5;

int ActiveIndex() { return sv::SceneManager::GetActiveScene().buildIndex(); }

TEST_P(SpinTest, EveryBallCanBeWonAndTheHandOffWrapsAfterTheLast) {
  // One visit more than there are balls: visit 5 shows ball 0 again, which proves the wrap, and
  // ends with 300 coins.
  for (int visit = 0; visit <= kBalls; ++visit) {
    const int shown = visit % kBalls;
    SCOPED_TRACE(shown);
    Enter();
    ASSERT_EQ(static_cast<int>(level().Balls.size()), kBalls);
    EXPECT_EQ(level().ballCount, shown);
    for (int i = 0; i < kBalls; ++i) EXPECT_EQ(level().Balls[i]->activeSelf(), i == shown);
    // Ten swipes bring the gauge to 100, but the win reads it before a swipe's own rise, so it
    // takes an eleventh.
    for (int swipe = 0; swipe < 11; ++swipe) GoodSwipe();
    t.StepSeconds(Rotate::kWinPanelDelay);
    ASSERT_TRUE(WinShown());
    ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
    EXPECT_EQ(ActiveIndex(), kNextGame);
    EXPECT_EQ(CasualProgress::Coins(), 50 * (visit + 1));
    EXPECT_EQ(Prefs::GetInt(Rotate::kBallKey), (shown + 1) % kBalls);
    EXPECT_EQ(Prefs::GetInt(ChainProgress::kLevelName), kNextGame);
  }
}

TEST_P(SpinTest, TheHandOffAddsToTheWalletAndLoadsAfterTheFrame) {
  Prefs::SetInt(CasualProgress::kCoins, 30);
  Prefs::SetInt(Rotate::kBallKey, kBalls - 1);
  Enter();
  ASSERT_TRUE(t.Call("Rotate.next"));
  EXPECT_EQ(ActiveIndex(), FingerSpinScene::kGame) << "the load waits for the end of the frame";
  EXPECT_EQ(CasualProgress::Coins(), 80);
  EXPECT_EQ(Prefs::GetInt(Rotate::kBallKey), 0);
  t.Step();
  EXPECT_EQ(ActiveIndex(), kNextGame);
}

TEST_P(SpinTest, AStoredBallOutsideTheSetShowsTheFirst) {
  // 12 modulo 5 is 2, so seeing ball 0 tells a fall back to the first from a wrap.
  Prefs::SetInt(Rotate::kBallKey, 12);
  Enter();
  EXPECT_TRUE(sv::Debug::Contains("\"FingerRotation\" holds layout 12 of 5: showing layout 0"));
  EXPECT_TRUE(level().Balls[0]->activeSelf());
  EXPECT_FALSE(level().Balls[4]->activeSelf());
}

}  // namespace
}  // namespace hub::test
