/*
 * Checks InputHelper, through which the lane reads touches and keys, inside the running lane
 * scene. Pointer and key events are fed to sv::Input, and a step lets a frame take them in before
 * the helper is asked.
 */
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "sports/bowling/InputHelper.h"
#include "tests/sports/bowling/LaneFixture.h"

namespace bowling::test {
namespace {

// The lane switches multi-touch off when it wakes: a second finger is not seen, and the first
// one keeps the ball.
TEST_F(LaneTest, OnTheLaneOnlyTheFirstFingerCounts) {
  Enter();
  EXPECT_FALSE(InputHelper::multiTouchEnabled());
  sv::Input::PointerDown(0, {100, 100});
  sv::Input::PointerDown(1, {400, 700});
  t.Step();
  ASSERT_EQ(InputHelper::touchCount(), 1);
  EXPECT_EQ(InputHelper::touches().front().fingerId, 0);
  EXPECT_EQ(lane().gameStatus, BowlingGameController::GAME_STATUS_PREPARE) << "sliding, no flick";
  // The second finger was held back, not lost: once multi-touch is on, both touches are reported
  // with no new press.
  InputHelper::SetMultiTouchEnabled(true);
  EXPECT_EQ(InputHelper::GetTouches().size(), 2u);
  sv::Input::PointerUp(0, {100, 100});
  sv::Input::PointerUp(1, {400, 700});
  t.Step(2);
}

TEST_F(LaneTest, KeysAreReadByCodeOrByName) {
  Enter();
  sv::Input::KeyDown(sv::KeyCode::A);
  t.Step();
  EXPECT_TRUE(InputHelper::GetKeyDown("A"));
  EXPECT_TRUE(InputHelper::GetKeyDown(sv::KeyCode::A));
  EXPECT_FALSE(InputHelper::GetKeyDown("B"));
  // An unknown name reads as a key that is not down and leaves a message in the log.
  EXPECT_FALSE(InputHelper::GetKeyDown("NoSuchKey"));
  EXPECT_TRUE(sv::Debug::Contains("no key named \"NoSuchKey\""));
  sv::Input::KeyUp(sv::KeyCode::A);
  t.Step();
}

}  // namespace
}  // namespace bowling::test
