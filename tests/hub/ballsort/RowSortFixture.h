#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "hub/ballsort/Placeholders.h"
#include "hub/ballsort/sortingManager.h"
#include "platform/math/Vector2.h"
#include "tests/hub/ballsort/PointerPath.h"
#include "tests/support/TestApp.h"

namespace hub::test {

// The row sort's scene with drags as a player makes them, and stand-in scenes where its
// buttons lead: home (build index 0) and the scene its next button loads (build index 4).
class RowSortTest : public ::testing::Test {
 protected:
  static constexpr int kNextIndex = 4;

  RowSortTest();

  void Enter(int layout);
  sortingManager& game() const;
  sv::GameObject& Slot(int row, int column) const;
  Placeholders& Place(int row, int column) const;
  // The screen point of a slot, or of the point halfway below it towards the next row.
  sv::Vector2 AtSlot(int row, int column) const;
  sv::Vector2 BelowSlot(int row, int column) const;
  void DragThrough(const std::vector<sv::Vector2>& points) { hub::test::DragThrough(t, points); }
  // The ball whose body sits in that slot, or null.
  sv::GameObject* BallAt(int row, int column) const;
  int ActiveIndex() const;

  sv::test::TestApp t;
};

}  // namespace hub::test
