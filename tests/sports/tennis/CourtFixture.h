#pragma once
#include <gtest/gtest.h>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "sports/tennis/Opponent.h"
#include "sports/tennis/TennisBall.h"
#include "sports/tennis/TennisGameManager.h"
#include "sports/tennis/TennisPlayer.h"
#include "tests/support/TestApp.h"

namespace tennis::test {

// The tennis court at build index 13 of a chain whose next game (index 14) is an empty scene,
// played with the finger on a 540 x 960 screen.
class CourtTest : public ::testing::Test {
 protected:
  static constexpr int kNextGame = 14;

  explicit CourtTest(uint32_t seed = 1);
  ~CourtTest() override;

  // Loads the court with these stored points to win (none: the key is missing).
  void Enter(int pointsToWin = 0);
  TennisGameManager& manager() const { return *TennisGameManager::instance; }
  TennisPlayer& player() const { return *manager().player; }
  Opponent& opponent() const { return *manager().opponent; }
  TennisBall* ball() const { return manager().ballScript.get(); }
  // A touch in the middle of the screen and a swipe up, `sideways` pixels across.
  void SwipeUp(float sideways = 0);
  // Serves once the bar has run for `barSeconds`.
  void ServeAfter(float barSeconds, float sideways = 0);
  // Steps until the reset after the point just counted is done and the next serve is ready.
  bool UntilNextServe(float maxSeconds = 12);
  // A ball made at `at` and sent off at `velocity`, last hit by the player or not.
  TennisBall& Throw(const sv::Vector3& at, const sv::Vector3& velocity, bool playerHit);
  bool Shown(const char* name) const;
  int ActiveIndex() const;

  sv::test::TestApp t;
};

}  // namespace tennis::test
