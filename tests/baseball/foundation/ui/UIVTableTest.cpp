/*
 * Checks a vertical list: where its items land, how it scrolls under a finger or by call, how
 * headers stick and how items are looked up, renamed and removed. The fixture builds the screen in
 * SetUp; tests add items, let the springs settle where needed and compare local positions or the
 * scroll offset. Item centres have negative y going down, while the scroll offset grows as the
 * list moves up. The visible window is 300 units high, and screen.events counts the events raised
 * so far.
 */
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/log/Debug.h"
#include "tests/baseball/foundation/ui/ListFixture.h"

namespace baseball::testing {
namespace {

using sv::GameObject;

struct ListTest : ::testing::Test {
  sv::test::TestApp app;
  ListScreen screen;

  void SetUp() override { screen.Build(app); }
  // Lets the items' springs come to rest.
  void Settle() { app.StepSeconds(1.5f); }
};

TEST_F(ListTest, ItemsStackByTheirOwnOrGivenOrDefaultHeight) {
  UIVTable& table = *screen.table;
  table.AddItem(ListScreen::Item("Described", 100), "a");
  table.AddItem(ListScreen::Item("Given", 80), "b", 50, false);
  table.AddItem(GameObject::Create("Plain"), "c");
  Settle();
  // Centres follow from the heights above: 100 gives -50, the given 50 beats the item's own 80 and
  // gives -100 - 25 = -125, and the plain object gets the default 100, so -150 - 50 = -200.
  EXPECT_FLOAT_EQ(screen.ItemY(0), -50);
  EXPECT_FLOAT_EQ(screen.ItemY(1), -125);
  EXPECT_FLOAT_EQ(screen.ItemY(2), -200);
  // Items hang in the container, which starts at the top marker.
  sv::Transform* container = table.GetItemInstance(0)->transform()->parent();
  ASSERT_TRUE(container);
  EXPECT_EQ(container->gameObject()->name(), "Items");
  EXPECT_FLOAT_EQ(container->localPosition().y, ListScreen::kTop);
  EXPECT_EQ(screen.events, 3);
}

TEST_F(ListTest, InsertionIndexesOutsideTheListAreClamped) {
  UIVTable& table = *screen.table;
  screen.AddItems({100, 100});
  // With two items the highest index to insert at is 2, so 9 becomes 2 and -3 becomes 0; the call
  // returns the index really used.
  EXPECT_EQ(table.InsertItem(ListScreen::Item("Last", 100), 9, "last"), 2);
  EXPECT_EQ(table.InsertItem(ListScreen::Item("First", 100), -3, "first"), 0);
  ASSERT_EQ(table.GetItemsCount(), 4);
  EXPECT_EQ(table.GetItemId(0), TableItemId("first"));
  EXPECT_EQ(table.GetItemId(1), TableItemId(0));
  EXPECT_EQ(table.GetItemId(3), TableItemId("last"));
  // The first item is placed at once; the others spring to their new places.
  EXPECT_FLOAT_EQ(screen.ItemY(0), -50);
  Settle();
  EXPECT_FLOAT_EQ(screen.ItemY(1), -150);
  EXPECT_FLOAT_EQ(screen.ItemY(3), -350);
}

TEST_F(ListTest, ShortListAlwaysReturnsToTheTop) {
  UIVTable& table = *screen.table;
  // 250 units of items in a window of 300 leave nothing to scroll, so both drags spring back.
  screen.AddItems({100, 50, 100});
  Settle();
  ListScreen::Drag(app, {20, 20, 20, 20, 20});
  Settle();
  EXPECT_NEAR(table.GetScrollY(), 0, 0.01f);
  ListScreen::Drag(app, {-30, -30});
  Settle();
  EXPECT_NEAR(table.GetScrollY(), 0, 0.01f);
}

TEST_F(ListTest, LongListFollowsTheFingerAndStopsWithinItsEnds) {
  UIVTable& table = *screen.table;
  screen.AddItems(std::vector<float>(10, 100));
  Settle();
  // The drag follows the finger (the first step only picks the direction); the release adds a
  // tenth of the last step.
  sv::Vector2 at{270, 480};
  app.Press(at);
  for (float y : {490.0f, 690.0f, 890.0f}) app.Drag({270, y});
  // The two steps of 200 pixels are 100 units each, as 960 pixels show 480 units. After the first
  // step of 10 that makes 200, and the release adds a tenth of 100 to reach 210.
  EXPECT_FLOAT_EQ(table.GetScrollY(), 200);
  app.Release({270, 890});
  Settle();
  EXPECT_NEAR(table.GetScrollY(), 210, 0.01f);

  // Past the end the list still follows, then springs back to the last item at the bottom.
  ListScreen::Drag(app, std::vector<float>(12, 100));
  Settle();
  EXPECT_NEAR(table.GetScrollY(), 700, 0.01f);
  ListScreen::Drag(app, std::vector<float>(10, -100));
  Settle();
  EXPECT_NEAR(table.GetScrollY(), 0, 0.01f);
}

TEST_F(ListTest, ScrollToBottomShowsTheLastItemAtTheBottomMarker) {
  UIVTable& table = *screen.table;
  screen.AddItems({100, 50, 100});
  table.ScrollToBottom();
  // The offset goes below zero for a short list: 250 - 300 = -50 moves the last item down to the
  // marker. With 7 x 107.5 more it is 1002.5 - 300.
  EXPECT_FLOAT_EQ(table.GetScrollY(), -50);
  screen.AddItems(std::vector<float>(7, 107.5f));
  table.ScrollToBottom();
  EXPECT_FLOAT_EQ(table.GetScrollY(), 1002.5f - 300);
  table.ScrollToTop();
  EXPECT_FLOAT_EQ(table.GetScrollY(), 0);
}

TEST_F(ListTest, EnsureItemInBoundsScrollsJustEnoughEitherWay) {
  UIVTable& table = *screen.table;
  screen.AddItems(std::vector<float>(10, 100));
  table.EnsureItemInBounds(5);
  // Item 5 ends at 600, so 600 - 300 = 300; item 4 spans 400 to 500, inside 300 to 600; item 1
  // starts at 100.
  EXPECT_FLOAT_EQ(table.GetScrollY(), 300);  // its bottom edge on the bottom marker
  table.EnsureItemInBounds(4);
  EXPECT_FLOAT_EQ(table.GetScrollY(), 300);  // already in view
  table.EnsureItemInBounds(1);
  EXPECT_FLOAT_EQ(table.GetScrollY(), 100);  // its top edge on the top marker
  table.EnsureItemInBounds("missing");
  EXPECT_FLOAT_EQ(table.GetScrollY(), 100);
}

TEST_F(ListTest, StickyHeaderIsPushedUpByTheNextAndHandsOver) {
  UIVTable& table = *screen.table;
  for (int section = 0; section < 2; ++section) {
    table.AddItem(ListScreen::Item("Header", 40, true), "header " + std::to_string(section));
    screen.AddItems(std::vector<float>(5, 100));
  }
  Settle();
  // A section is 40 + 5 x 100 = 540 units, so the second header's centre lies at -560 when it is
  // not pinned.
  sv::Transform* first = table.GetItemInstance("header 0")->transform();
  sv::Transform* second = table.GetItemInstance("header 1")->transform();

  table.SetScrollY(300);
  app.Step();
  // Pinned: its centre 20 under the top marker, wherever the content is.
  EXPECT_FLOAT_EQ(first->localPosition().y, -20 - 300);

  // Unhindered, the first header would be pinned at -20 - 520 = -540; the second, at -560, pushes
  // it up to -520.
  table.SetScrollY(520);
  app.Step();
  // The second header's top edge is 20 under the marker: the first sits right on top of it.
  EXPECT_FLOAT_EQ(first->localPosition().y, second->localPosition().y + 40);
  EXPECT_FLOAT_EQ(second->localPosition().y, -560);

  table.SetScrollY(600);
  app.Step();
  EXPECT_FLOAT_EQ(second->localPosition().y, -20 - 600);
  // The first keeps where it was last put until everything is laid out again.
  EXPECT_FLOAT_EQ(first->localPosition().y, -520);

  table.SetScrollY(0);
  Settle();
  EXPECT_FLOAT_EQ(first->localPosition().y, -20);
  EXPECT_FLOAT_EQ(second->localPosition().y, -560);
}

TEST_F(ListTest, OnlyScrollingToExactlyZeroLaysTheItemsOutAgain) {
  UIVTable& table = *screen.table;
  screen.AddItems({100, 100});
  Settle();
  GameObject* moved = table.GetItemInstance(1);
  // Moved by hand, so that any later layout shows as a return to x = 0 and y = -150.
  moved->transform()->SetLocalPosition({40, -400, 0});
  table.SetScrollY(0.5f);
  Settle();
  EXPECT_FLOAT_EQ(moved->transform()->localPosition().x, 40);
  table.SetScrollY(0);
  Settle();
  EXPECT_FLOAT_EQ(moved->transform()->localPosition().x, 0);
  EXPECT_FLOAT_EQ(moved->transform()->localPosition().y, -150);
}

TEST_F(ListTest, RemovalsDestroyOrHandBackAndRaiseTheEvent) {
  UIVTable& table = *screen.table;
  screen.AddItems({100, 100, 100, 100});
  const int added = screen.events;
  sv::Ref<GameObject> second = table.GetItemInstance(1);

  table.RemoveItem(7);
  table.RemoveItem(-1);
  table.RemoveItem("unknown");
  EXPECT_EQ(screen.events, added);

  table.RemoveItem(1);
  app.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(table.GetItemsCount(), 3);

  // Here 3 is an id, not an index: only indexes 0 to 2 are left. The same call after that finds no
  // such id and returns null.
  sv::Ref<GameObject> kept = table.RemoveItemKeepInstance(3);
  app.Step();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->transform()->parent(), nullptr);
  EXPECT_EQ(table.RemoveItemKeepInstance(3), nullptr);
  EXPECT_EQ(screen.events, added + 2);
  Settle();
  EXPECT_FLOAT_EQ(screen.ItemY(1), -150);

  table.SetScrollY(40);
  sv::Ref<GameObject> last = table.GetItemInstance(1);
  table.Clear();
  app.Step();
  EXPECT_FALSE(last);
  EXPECT_EQ(table.GetItemsCount(), 0);
  // Clear destroys the items but keeps the scroll offset and raises no event: the count still
  // holds just the two removals.
  EXPECT_FLOAT_EQ(table.GetScrollY(), 40);
  EXPECT_EQ(screen.events, added + 2);
}

TEST_F(ListTest, LookupsCompareIdsByValue) {
  UIVTable& table = *screen.table;
  table.AddItem(ListScreen::Item("Anonymous", 100), TableItemId());
  table.AddItem(ListScreen::Item("Seven", 100), 7);
  table.AddItem(ListScreen::Item("Named", 100), "seven");
  int index = -1;
  // An item stored under the empty id can't be found by it, while the number 7 and the text seven
  // are different ids.
  EXPECT_FALSE(table.Find(TableItemId(), index));
  EXPECT_TRUE(table.Find(7, index));
  EXPECT_EQ(index, 1);
  EXPECT_TRUE(table.Find(std::string("seven"), index));
  EXPECT_EQ(index, 2);
  EXPECT_EQ(table.GetItemId(3), TableItemId());
  EXPECT_EQ(table.GetItemInstance(-1), nullptr);
  EXPECT_EQ(table.GetItemInstance("eight"), nullptr);

  // A swap needs both ids; with one missing nothing changes.
  table.SwapItemId(7, "missing");
  EXPECT_EQ(table.GetItemId(1), TableItemId(7));
  table.SwapItemId(7, "seven");
  EXPECT_EQ(table.GetItemInstance("seven")->name(), "Seven");
  // A plain int would be taken as an index here; TableItemId(7) asks for the id.
  ASSERT_TRUE(table.GetItemInstance(TableItemId(7)));
  EXPECT_EQ(table.GetItemInstance(TableItemId(7))->name(), "Named");
  table.ReplaceItemId(7, 8);
  EXPECT_EQ(table.GetItemId(2), TableItemId(8));

  sv::Debug::ClearLines();
  table.PrintItems();
  EXPECT_TRUE(sv::Debug::Contains("Null"));
  EXPECT_TRUE(sv::Debug::Contains("seven"));
  EXPECT_TRUE(sv::Debug::Contains("8"));
}

TEST_F(ListTest, InsertingNothingIsRefusedWithALogLine) {
  EXPECT_EQ(screen.table->AddItem(nullptr, 1), -1);
  EXPECT_EQ(screen.table->GetItemsCount(), 0);
  EXPECT_EQ(screen.events, 0);
  EXPECT_TRUE(sv::Debug::Contains("UIVTable.InsertItem without an item object"));
}

}  // namespace
}  // namespace baseball::testing
