#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "hub/dragsort/MatchingManager.h"
#include "hub/dragsort/SuitArea.h"
#include "platform/math/Vector2.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// The colour drag-sort's scene with drags as a player makes them, and a stand-in scene at the
// build index its next button loads.
class DragSortTest : public ::testing::Test {
 protected:
  static constexpr int kNextIndex = 5;

  DragSortTest();

  void Enter(int layout);
  MatchingManager& check() const;
  SuitArea& Place(int row, int column) const;
  // The screen point of a place, where its piece sits.
  sv::Vector2 At(int row, int column) const;
  // The piece a place holds, or null.
  sv::GameObject* PieceIn(int row, int column) const;
  void DragThrough(const std::vector<sv::Vector2>& points);
  bool NextShown() const;
  int ActiveIndex() const;

  sv::test::TestApp t;
};

}  // namespace hub::test
