/*
 * Checks the ball pump as one link of the game chain: which ball a visit shows, what the hand-off
 * stores and which scene follows. The ball's index is kept in the prefs between visits, so a test
 * picks a ball by storing the index before it enters. The hand-off adds 30 coins and stores the
 * next ball at once, but the scene changes only at the end of the frame, so a step has to follow
 * before the new scene is checked.
 */
#include "hub/ChainProgress.h"
#include "hub/ballpump/BallPumpManager.h"
#include "hub/ballpump/BallPumpScene.h"
#include "hub/CasualProgress.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/time/Time.h"
#include "tests/hub/ballpump/PumpFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::Prefs;

constexpr int kBalls = 5;

TEST_P(PumpTest, EveryBallCanBeWonAndTheHandOffWrapsAfterTheLast) {
  // Runs six visits for five balls, so the last one, visit 5, must show ball 0 again.
  for (int visit = 0; visit <= kBalls; ++visit) {
    const int ball = visit % kBalls;
    SCOPED_TRACE(ball);
    Enter();
    ASSERT_EQ(static_cast<int>(pump().Balls.size()), kBalls);
    EXPECT_EQ(pump().Ballcount, ball);
    for (int i = 0; i < kBalls; ++i) EXPECT_EQ(pump().Balls[i]->activeSelf(), i == ball);
    EXPECT_EQ(pump().BlendBall->transform()->parent()->gameObject(), pump().Balls[ball].get())
        << "the shown ball is the one that inflates";

    // 29 frames at 5.2 of air each make 150.8, inside the winning window between 140 and 170.
    Pump(29);
    t.StepSeconds(2.1f);
    ASSERT_TRUE(WinShown());
    ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
    EXPECT_EQ(ActiveIndex(), kNextGame);
    EXPECT_EQ(CasualProgress::Coins(), 30 * (visit + 1));
    EXPECT_EQ(Prefs::GetInt(BallPumpManager::kBallKey), (ball + 1) % kBalls);
    EXPECT_EQ(Prefs::GetInt(ChainProgress::kLevelName), kNextGame);
    EXPECT_EQ(sv::Time::timeScale(), 1) << "the slow motion stays behind";
  }
}

TEST_P(PumpTest, TheHandOffAddsToTheWalletAndLoadsAfterTheFrame) {
  Prefs::SetInt(CasualProgress::kCoins, 70);
  Prefs::SetInt(BallPumpManager::kBallKey, kBalls - 1);
  Enter();
  ASSERT_TRUE(t.Call("BallPumpManager.next"));
  EXPECT_EQ(ActiveIndex(), BallPumpScene::kGame) << "the load waits for the end of the frame";
  EXPECT_EQ(CasualProgress::Coins(), 100);
  EXPECT_EQ(Prefs::GetInt(BallPumpManager::kBallKey), 0);
  t.Step();
  EXPECT_EQ(ActiveIndex(), kNextGame);
}

TEST_P(PumpTest, AStoredBallOutsideTheSetShowsTheFirst) {
  // 5 is one past the last index and -3 lies below the first, so both ends of the range are tried.
  for (int stored : {kBalls, -3}) {
    SCOPED_TRACE(stored);
    // Without this the second pass could find the message logged by the first.
    sv::Debug::ClearLines();
    Prefs::SetInt(BallPumpManager::kBallKey, stored);
    Enter();
    EXPECT_TRUE(sv::Debug::Contains("showing layout 0"));
    EXPECT_EQ(pump().Ballcount, 0);
    EXPECT_TRUE(pump().Balls[0]->activeSelf());
    ASSERT_TRUE(t.Call("BallPumpManager.next"));
    EXPECT_EQ(Prefs::GetInt(BallPumpManager::kBallKey), 0);  // a damaged index starts over
    t.Step();
  }
}

TEST_P(PumpTest, RetryPlaysTheBallPumpAgain) {
  Enter();
  // 40 frames make 208 of air, above the window, so the ball bursts and there is a result for the
  // retry to clear.
  Pump(40);
  ASSERT_TRUE(t.Call("BallPumpManager.Retry"));
  t.Step();
  EXPECT_EQ(ActiveIndex(), BallPumpScene::kGame);
  EXPECT_FALSE(pump().decided());
  EXPECT_EQ(gauge(), 0);
}

}  // namespace
}  // namespace hub::test
