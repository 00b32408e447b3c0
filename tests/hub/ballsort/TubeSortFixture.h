#pragma once
#include <gtest/gtest.h>

#include <string>

#include "hub/ballsort/SortingBallVertical.h"
#include "hub/ballsort/TubeCollider.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// The tube sort's scene (build index 8) in the scene table, a stand-in scene at build index 9
// to hand over to, and taps on the tubes as a player makes them.
class TubeSortTest : public ::testing::Test {
 protected:
  static constexpr int kNextIndex = 9;

  TubeSortTest();

  // Loads the scene with that layout stored, and runs its first frame.
  void Enter(int layout);
  SortingBallVertical& game() const;
  TubeCollider& Tube(int index) const;  // from 0, left to right
  // The tube's balls as layout letters, bottom first.
  std::string Kinds(int index) const;
  // Taps the tube and waits until the next tap can land.
  void TapTube(int index);
  void Move(int from, int to);
  bool Won() const;
  int ActiveIndex() const;

  sv::test::TestApp t;
};

}  // namespace hub::test
