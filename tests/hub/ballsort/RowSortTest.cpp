/*
 * Plays the row sort through its real scene, with drags from slot to slot, button presses and
 * stepped time. A drag moves a ball's body, slots mark themselves visited as balls come and go,
 * and the manager decides the win from the rows. The tests follow that chain to the panel, the
 * coins and the stored layout number. They begin with Enter, so one test's drags start from a
 * freshly loaded layout.
 */
#include <algorithm>
#include <map>

#include "hub/ballsort/BallKind.h"
#include "hub/ballsort/Complete.h"
#include "hub/ballsort/RowSortScene.h"
#include "hub/ballsort/SortItRowCollider.h"
#include "hub/ballsort/SorterManager.h"
#include "hub/ballsort/Wallet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/prefs/Prefs.h"
#include "tests/hub/ballsort/RowSortFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace hub::test {
namespace {

using sv::GameObject;
using sv::Prefs;

// Layout 0 is "RRRB", "BBB.", "YYYY", "R...": the blue goes down to the blues, then the last
// red goes up to the reds by the way between the bottom rows.
TEST_F(RowSortTest, TwoDragsWinTheFirstLayoutAndItsPanelShowsTwoSecondsLater) {
  Enter(0);
  EXPECT_TRUE(Place(0, 0).isVisited);
  EXPECT_FALSE(Place(1, 3).isVisited);

  DragThrough({AtSlot(0, 3), AtSlot(1, 3)});
  EXPECT_TRUE(Place(1, 3).isVisited);
  EXPECT_FALSE(Place(0, 3).isVisited);
  // The lane keeps the red clear of the free slots (3,1) to (3,3), which would catch it. The last
  // leg goes up column 3 over (2,3) and (1,3), both taken by now, to (0,3), which the blue ball
  // left free. That is why the blue has to move first.
  DragThrough({AtSlot(3, 0), BelowSlot(2, 0), BelowSlot(2, 3), AtSlot(0, 3)});
  EXPECT_NE(BallAt(0, 3), nullptr);

  // DragThrough has already run 0.1 s after the release, so this ends about 0.2 s before the panel
  // is due and the next step about 0.2 s after.
  t.StepSeconds(sortingManager::kCompleteDelay - 0.3f);
  EXPECT_FALSE(game().complete->activeSelf());
  t.StepSeconds(0.4f);
  EXPECT_TRUE(game().complete->activeSelf());
  EXPECT_EQ(sv::Debug::Count("Yes"), 1u);
  EXPECT_FALSE(game().doOnce);

  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  EXPECT_EQ(ActiveIndex(), kNextIndex);
  EXPECT_EQ(Prefs::GetInt(Wallet::kCoins), 50);
  EXPECT_EQ(Prefs::GetInt(Wallet::kLevelindex), 1);
  EXPECT_EQ(Prefs::GetInt(RowSortScene::Levels().key()), 1);
}

TEST_F(RowSortTest, ACaughtBallStaysInItsSlotForTheRestOfTheDrag) {
  Enter(0);
  GameObject* red = BallAt(3, 0);
  // The ball meets the free slot (3,1) first and is held there, though the pointer goes on to
  // (3,3).
  DragThrough({AtSlot(3, 0), AtSlot(3, 1), AtSlot(3, 3)});
  EXPECT_EQ(BallAt(3, 1), red);
  EXPECT_TRUE(Place(3, 1).isVisited);
  EXPECT_FALSE(Place(3, 0).isVisited);
  EXPECT_FALSE(Place(3, 3).isVisited);
}

TEST_F(RowSortTest, ABallPassingOverTakenSlotsLeavesThemTakenAndStaysWhereItIsDropped) {
  Enter(0);
  GameObject* yellow = BallAt(2, 0);
  DragThrough({AtSlot(2, 0), AtSlot(2, 2), BelowSlot(2, 2)});
  EXPECT_FALSE(Place(2, 0).isVisited);
  EXPECT_TRUE(Place(2, 1).isVisited);
  EXPECT_TRUE(Place(2, 2).isVisited);
  EXPECT_NE(BallAt(2, 1), nullptr);
  // The ball rests where the pointer let go, half a gap below the row, and does not spring back to
  // (2,0).
  EXPECT_NEAR(yellow->transform()->position().y,
              Slot(2, 2).transform()->position().y - RowSortScene::kRowGap / 2, 0.05f);
  // Between two rows, it counts in neither.
  const auto count = [this](int row) {
    return game().allColliders[row]->GetComponent<SortItRowCollider>()->balls.size();
  };
  // Row 2 held four yellows and has lost the dragged one. Row 3 keeps just its own red.
  EXPECT_EQ(count(2), 3u);
  EXPECT_EQ(count(3), 1u);
}

TEST_F(RowSortTest, TheWayHomeShowsAfterTwentyFiveSeconds) {
  Enter(0);
  GameObject* home = GameObject::Find("sortingManager")->GetComponent<SorterManager>()->next.get();
  // With the 0.1 s that Enter runs, this is about 0.4 s before the offer, and the next second
  // passes it.
  t.StepSeconds(SorterManager::kOfferDelay - 0.5f);
  EXPECT_FALSE(home->activeSelf());
  t.StepSeconds(1);
  EXPECT_TRUE(home->activeSelf());
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "HomeButton"));
  EXPECT_EQ(ActiveIndex(), 0);
}

TEST_F(RowSortTest, NextMovesTheLayoutOnAndWrapsAfterTheLast) {
  const int last = static_cast<int>(RowSortScene::Levels().all().size()) - 1;
  // Covers both branches: from the last layout but one the key goes up to the last, and from the
  // last it goes back to 0.
  for (int stored : {last - 1, last}) {
    Enter(stored);
    game().next();
    t.Step();
    EXPECT_EQ(Prefs::GetInt(RowSortScene::Levels().key()), stored == last ? 0 : last);
  }
}

}  // namespace
}  // namespace hub::test
