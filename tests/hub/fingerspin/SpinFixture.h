#pragma once
#include <gtest/gtest.h>

#include "hub/fingerspin/BasketballScript.h"
#include "hub/fingerspin/Rotate.h"
#include "platform/math/Vector2.h"
#include "platform/services/Haptics.h"
#include "tests/hub/ballpump/CasualGame.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// The finger spin's scene at build index 2 of a chain whose next game (index 3) is an empty
// scene, played by swipes across the ball at the frame rate of the test's parameter.
class SpinTest : public ::testing::TestWithParam<int> {
 protected:
  static constexpr int kNextGame = 3;
  // Fast enough to count, and short enough that the gauge ends its rise before the next one.
  static constexpr float kGoodLength = 1.0f;
  static constexpr float kGoodSeconds = 0.2f;
  static constexpr float kBetweenSwipes = 0.4f;

  SpinTest();
  ~SpinTest() override;

  // Loads the scene now and runs its first frame.
  void Enter();
  Rotate& level() const { return *Rotate::instance; }
  BasketballScript& ball() const { return *BasketballScript::instance; }
  float gauge() const;
  // Presses on the ball's centre less half of `length` world units (at the ball's depth) along
  // x and lets go `seconds` later that far on the other side; `direction` -1 swipes right to left.
  void Swipe(float length, float seconds, int direction = 1);
  // A good swipe and the pause after it.
  void GoodSwipe();
  // A fast swipe across the ball that starts beside it, 1.5 world units to its left.
  void SwipeFromBeside();
  float tilt() const;
  int Pulses(sv::HapticPulse pulse) const;

  sv::test::TestApp t;

 private:
  sv::Vector2 BallOnScreen() const;
  float PixelsPerUnit() const;
};

}  // namespace hub::test
