#pragma once
#include <gtest/gtest.h>

#include "hub/ballpump/BallPumpManager.h"
#include "platform/math/Vector2.h"
#include "platform/services/Haptics.h"
#include "tests/hub/ballpump/CasualGame.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// The ball pump's scene at build index 1 of a chain whose next game (index 2) is an empty
// scene, played through the pump button at the frame rate of the test's parameter.
class PumpTest : public ::testing::TestWithParam<int> {
 protected:
  static constexpr int kNextGame = 2;

  PumpTest();
  ~PumpTest() override;

  // Loads the scene now and runs its first frame.
  void Enter();
  BallPumpManager& pump() const { return *BallPumpManager::instance; }
  float gauge() const;
  // Holds the pump button down for `frames` frames, then lets go.
  void Pump(int frames);
  void Hold();
  void LetGo();
  int ActiveIndex() const;
  int Pulses(sv::HapticPulse pulse) const;

  sv::test::TestApp t;

 private:
  sv::Vector2 Button() const;
};

}  // namespace hub::test
