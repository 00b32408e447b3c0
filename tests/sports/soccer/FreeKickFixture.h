#pragma once
#include <gtest/gtest.h>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "sports/soccer/FootballManager.h"
#include "sports/soccer/ShootAI.h"
#include "tests/support/TestApp.h"

namespace soccer::test {

// The free-kick scene at build index 9 of a chain whose next game (index 10) is an empty
// scene, played with the finger: a short swipe from the ball toward a point on the grass kicks
// it low along the ground toward that point.
class FreeKickTest : public ::testing::Test {
 protected:
  static constexpr int kNextGame = 10;

  FreeKickTest();
  ~FreeKickTest() override;

  // Stores `level` as the free kick's level and loads the scene.
  void Enter(int level = 0);
  ShootAI& kicker() const { return *ShootAI::shareAI; }
  FootballManager& manager() const { return *FootballManager::Instance; }
  // The ground point under a bottle of the active level.
  sv::Vector3 Bottle(int index) const;
  // A low kick along the grass toward `ground`; the finger lifts at once.
  void KickToward(const sv::Vector3& ground);
  // The same kick with the finger left on the screen; returns where it rests.
  sv::Vector2 KickHeld(const sv::Vector3& ground);
  // A kick into the net on the side away from every bottle of level 0.
  void Miss() { KickToward({2.8f, 0, 0.5f}); }
  // Steps until the next turn is ready (or the attempt is over); false if it never came.
  bool UntilNextTurn(float maxSeconds = 8);
  static bool WinShown();
  static bool FailShown();
  int ActiveIndex() const;

  sv::test::TestApp t;
};

}  // namespace soccer::test
