/*
 * Plays the drag-sort with pointer paths and checks where pieces end up, what the places record
 * and what next stores. A drag picks up the piece under its first point, a free place on the way
 * catches it, and the release updates the place it left and checks for a win. A piece that nothing
 * catches returns to its start.
 */
#include "hub/ballsort/Wallet.h"
#include "hub/dragsort/DragDrop.h"
#include "hub/dragsort/DragSortScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "tests/hub/dragsort/DragSortFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::Prefs;

// Layout 0 is "RR.", "GGR", "BBB", "..G": the red goes up to the reds, then the last green
// takes the place the red left, over the blue between them.
TEST_F(DragSortTest, TwoDragsWinTheFirstLayoutAndTheCompletingReleaseShowsNext) {
  Enter(0);
  // Kept to show that the very same object arrives at the new place, not a copy.
  sv::GameObject* red = PieceIn(1, 2);
  DragThrough({At(1, 2), At(0, 2)});
  EXPECT_EQ(PieceIn(0, 2), red);
  EXPECT_TRUE(Place(0, 2).full);
  EXPECT_EQ(Place(0, 2).ContainedObject, CatagoryObject::red);
  EXPECT_FALSE(Place(1, 2).full);  // emptied at the release
  EXPECT_EQ(Place(1, 2).ContainedObject, CatagoryObject::empty);
  // The rows are now "RRR", "GG.", "BBB", "..G": two are uniform, one short of a win.
  EXPECT_FALSE(NextShown());

  // This makes the second row "GGG" and leaves the last one empty, so at least three rows are
  // uniform.
  DragThrough({At(3, 2), At(1, 2)});
  EXPECT_TRUE(Place(1, 2).full);
  EXPECT_EQ(Place(1, 2).ContainedObject, CatagoryObject::green);
  EXPECT_TRUE(NextShown());
  EXPECT_TRUE(sv::Debug::Contains("game completed"));

  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(ActiveIndex(), kNextIndex);
  EXPECT_EQ(Prefs::GetInt(Wallet::kCoins), 50);
  EXPECT_EQ(Prefs::GetInt(Wallet::kLevelindex), 1);
  EXPECT_EQ(Prefs::GetInt(DragSortScene::Levels().key()), 1);
}

TEST_F(DragSortTest, ACaughtPieceStopsFollowingAndAnUncaughtOneGoesBack) {
  Enter(0);
  sv::GameObject* red = PieceIn(1, 2);
  // The path runs on after the free place at the end of the first row has caught the piece; the
  // rest of the drag must not pull it out again.
  DragThrough({At(1, 2), At(0, 2), At(2, 0)});
  EXPECT_EQ(PieceIn(0, 2), red);
  EXPECT_EQ(red->transform()->localPosition(), sv::Vector3(0, SuitArea::kPieceHeight, 0));

  sv::GameObject* blue = PieceIn(2, 1);
  const sv::Vector3 start = blue->transform()->position();
  // 120 pixels left of the first column, so the release happens away from the places. The path
  // gets there over an occupied place, which must not catch the piece.
  const sv::Vector2 offBoard = At(2, 0) - sv::Vector2(120, 0);
  DragThrough({At(2, 1), At(2, 0), offBoard});
  EXPECT_EQ(blue->transform()->position(), start);
  EXPECT_EQ(PieceIn(2, 1), blue);
  EXPECT_TRUE(Place(2, 1).full);
  EXPECT_EQ(Place(2, 1).ContainedObject, CatagoryObject::blue);
}

TEST_F(DragSortTest, AReleaseWithNothingHeldChangesNoPlace) {
  Enter(0);
  // Copies the state of the twelve places, so that the later comparison notices a change in either
  // field of any of them.
  const auto places = [this] {
    std::vector<std::pair<bool, CatagoryObject>> all;
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 3; ++c) all.emplace_back(Place(r, c).full, Place(r, c).ContainedObject);
    }
    return all;
  };
  const auto before = places();
  DragThrough({At(3, 0), At(3, 1)});  // two free places: nothing to pick up
  t.Tap({20, 900});
  EXPECT_EQ(places(), before);
  EXPECT_FALSE(DragDrop::StopMovement);
}

TEST_F(DragSortTest, NextMovesTheLayoutOnAndWrapsAfterTheLast) {
  const int last = static_cast<int>(DragSortScene::Levels().all().size()) - 1;
  // The last but one moves on to the last, and the last wraps to 0.
  for (int stored : {last - 1, last}) {
    Enter(stored);
    // Called directly, because the button is not shown until the level is won and no piece is
    // moved here.
    sv::GameObject::Find("GameManager")->GetComponent<DragDrop>()->next();
    t.Step();
    EXPECT_EQ(Prefs::GetInt(DragSortScene::Levels().key()), stored == last ? 0 : last);
  }
}

TEST_F(DragSortTest, ANewSceneStartsWithNoCaughtPiece) {
  // The flag is static and outlives a scene. Setting it here stands for a piece caught in an
  // earlier scene; left on, it would carry over into the new one.
  DragDrop::StopMovement = true;
  Enter(0);
  EXPECT_FALSE(DragDrop::StopMovement);
}

}  // namespace
}  // namespace hub::test
