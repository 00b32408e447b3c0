#pragma once
#include <gtest/gtest.h>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "sports/bowling/BowlingGameController.h"
#include "tests/support/TestApp.h"

namespace sv {
class Rigidbody;
}

namespace bowling::test {

// The lane's scene at build index 14 of a chain whose next game (index 15) is an empty scene,
// played with the finger: slides in the strip at the bottom and flicks up the screen.
class LaneTest : public ::testing::Test {
 protected:
  static constexpr int kNextGame = 15;

  explicit LaneTest(uint32_t seed = 1);
  ~LaneTest() override;

  // Loads the scene and waits out the opening words, until a throw can be made.
  void Enter();
  BowlingGameController& lane() const { return *BowlingGameController::instance; }
  sv::Rigidbody& ball() const;
  sv::Rigidbody& pin(int index) const;
  // Where the ball is on the screen.
  sv::Vector2 BallOnScreen() const;
  // A flick from `from` up to `to` over `seconds`, the finger moving every frame.
  void Flick(sv::Vector2 from, sv::Vector2 to, float seconds);
  // The fastest straight flick, from the ball up the screen.
  void FullPower();
  // The ball slid a little off the middle, into the pocket beside the head pin, and thrown
  // straight there at full power: a strike.
  void PocketThrow();
  // The far left of the strip slides the ball to the lane's right edge, on the screen's left.
  void SlideToEdge();
  // A straight throw from there: it clips the pins on that side and leaves the rest.
  void EdgeThrow();
  // A throw from there outward, into the gutter.
  void GutterThrow();
  // Steps until the throw is counted (the lane waits for the next throw or the attempt is
  // over); returns the seconds it took.
  float UntilCounted(float maxSeconds = 12);
  int Down() const { return BowlingGameController::BATTLE_COUNT - lane().standing(); }
  int ActiveIndex() const;

  sv::test::TestApp t;
};

}  // namespace bowling::test
