/*
 * Checks a grid of columns whose selected cell is brought to the centre. Selecting and dragging
 * show up as positions: the container slides sideways by 100 units per column and a column's pivot
 * slides vertically by 80 per row. The fixture's screen is built first, with an optional callback
 * that sets the grid's fields, and Fill then adds columns with the given numbers of items. Item
 * ids read as ten times the column plus the row, so 12 is column 1, row 2. One unit is two pixels
 * in the touch cases.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/ui/ControlStateController.h"
#include "baseball/foundation/ui/UIProximityScale.h"
#include "platform/core/Ref.h"
#include "platform/log/Debug.h"
#include "platform/ui2d/UICollider.h"
#include "platform/ui2d/UIScrollBar.h"
#include "tests/baseball/foundation/ui/GridFixture.h"

namespace baseball::testing {
namespace {

using sv::GameObject;
using sv::Vector2;

struct GridTest : ::testing::Test {
  sv::test::TestApp app;
  GridScreen screen;

  // Springs need frames to come to rest, so animated positions are read after this.
  void Settle() { app.StepSeconds(1.5f); }
  float ContainerX() { return screen.Container()->localPosition().x; }
};

TEST_F(GridTest, StartMakesTheContainerAtTheCentre) {
  screen.Build(app);
  screen.Fill({1, 1});
  ASSERT_TRUE(screen.Container());
  EXPECT_FLOAT_EQ(ContainerX(), 0);
  EXPECT_FLOAT_EQ(screen.ColumnScale(1)->localPosition().x, 100);
  EXPECT_FLOAT_EQ(screen.table->GetItemInstance(1, 0)->transform()->localPosition().y, 0);
  EXPECT_EQ(screen.table->AddItem(GridScreen::Item(5), 1, 11), 1);
  EXPECT_FLOAT_EQ(screen.table->GetItemInstance(11)->transform()->localPosition().y, -80);
}

TEST_F(GridTest, SelectionIsClampedToColumnAndRowLimits) {
  // ColumnMin and RowMin are the first selectable indexes, while ColumnMax and RowMax are taken
  // off the counts: with six columns of eight rows the last selectable ones are 6 - 2 = 4 and 8 -
  // 3 = 5.
  screen.Build(app, [](UIXTable& t) {
    t.ColumnMin = 1;
    t.ColumnMax = 2;
    t.RowMin = 2;
    t.RowMax = 3;
  });
  screen.Fill({8, 8, 8, 8, 8, 8});
  UIXTable& table = *screen.table;
  int column = -1, row = -1;

  table.SetSelection(0, 0, false);
  table.GetSelection(column, row);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(table.GetSelectedItemId(), TableItemId(12));

  table.SetSelection(5, 7, false);
  table.GetSelection(column, row);
  EXPECT_EQ(column, 4);
  EXPECT_EQ(row, 5);
  // Placed at once without animation.
  EXPECT_FLOAT_EQ(ContainerX(), -400);
  EXPECT_EQ(screen.events, 2);
}

TEST_F(GridTest, AColumnPastTheEndSelectsTheFirst) {
  screen.Build(app);
  screen.Fill({1, 1, 1});
  screen.table->SetSelection(2, 0, false);
  // Column 10 is not clamped to the last one, 2; it falls back to 0.
  screen.table->SetSelection(10, 0, true);
  EXPECT_EQ(screen.table->GetSelectedColumn(), 0);
  EXPECT_EQ(screen.events, 2);
  Settle();
  EXPECT_NEAR(ContainerX(), 0, 0.01f);
}

TEST_F(GridTest, HorizontalBarCountsOnlySelectableColumns) {
  GameObject* bar = nullptr;
  screen.Build(app, [&](UIXTable& t) {
    t.ColumnMin = 1;
    t.ColumnMax = 2;
    bar = GameObject::Create("Bar X");
    t.scrollBarX = bar->AddComponent<sv::UIScrollBar>();
  });
  screen.Fill({1, 1, 1, 1, 1, 1});
  screen.table->SetSelection(3, 0, false);
  app.Step();
  EXPECT_TRUE(bar->activeSelf());
  // Columns 1 to 4 can be selected, so the handle is 1 / 4 of the bar, and column 3, the third of
  // them, stands 2 of 3 steps along.
  EXPECT_FLOAT_EQ(screen.table->scrollBarX->barSize(), 0.25f);
  EXPECT_FLOAT_EQ(screen.table->scrollBarX->value(), 2.0f / 3.0f);

  screen.table->scrollX = false;
  app.Step();
  EXPECT_FALSE(bar->activeSelf());
}

TEST_F(GridTest, ATouchBelowTheThresholdMovesAndSelectsNothing) {
  screen.Build(app);
  screen.Fill({3, 3, 3});
  // 80 pixels across and 90 up: a third of a world unit is 80 pixels, the threshold 96.
  GridScreen::Touch(app, {{-20, 30}, {-20, 30}, {-20, 30}, {-20, 0}});
  // The two axes are measured apart: together the path is about 120 pixels, past the threshold,
  // and still nothing locks.
  EXPECT_EQ(screen.events, 0);
  EXPECT_EQ(screen.table->GetSelectedColumn(), 0);
  EXPECT_FLOAT_EQ(ContainerX(), 0);
  EXPECT_FLOAT_EQ(screen.ColumnPivot(0)->localPosition().y, 0);
}

// After the lock (110 pixels to the left), the container follows 20 units further; the last
// step decides how far the fling carries.
TEST_F(GridTest, ReleaseSnapsToTheNearestColumnCountingTheFling) {
  screen.Build(app);
  screen.Fill({1, 1, 1, 1});
  GridScreen::Touch(app, {{-10, 0}, {-100, 0}, {-38, 0}, {-2, 0}});
  Settle();
  EXPECT_EQ(screen.table->GetSelectedColumn(), 0);  // 20 + 1 x 25 is short of half way
  EXPECT_NEAR(ContainerX(), 0, 0.01f);
  // Snapping back to the same column raises one event, and the change of column below raises two.
  EXPECT_EQ(screen.events, 1);

  GridScreen::Touch(app, {{-10, 0}, {-100, 0}, {-32, 0}, {-8, 0}});
  // The selection is already set at the release, before the container has arrived.
  EXPECT_EQ(screen.table->GetSelectedColumn(), 1);  // 20 + 4 x 25 is past it
  EXPECT_EQ(screen.events, 3);
  Settle();
  EXPECT_NEAR(ContainerX(), -100, 0.01f);
}

TEST_F(GridTest, VerticalSwipeSelectsTheNearestRowOfTheColumn) {
  screen.Build(app);
  screen.Fill({5, 5});
  // Up 200 pixels to lock, then 90 units more.
  GridScreen::Touch(app, {{0, 200}, {0, 178}, {0, 2}});
  Settle();
  int column = -1, row = -1;
  screen.table->GetSelection(column, row);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(row, 1);
  EXPECT_NEAR(screen.ColumnPivot(0)->localPosition().y, 80, 0.01f);
  // Only the selected column scrolls.
  EXPECT_FLOAT_EQ(screen.ColumnPivot(1)->localPosition().y, 0);
  EXPECT_EQ(screen.events, 2);
}

TEST_F(GridTest, RowSelectionScrollsEveryColumnTogether) {
  screen.Build(app, [](UIXTable& t) { t.RowSelection = true; });
  screen.Fill({5, 5});
  // 270 pixels after the lock make 135 units, nearest row 2 at 160; the row is shared, so both
  // pivots go there.
  GridScreen::Touch(app, {{0, 200}, {0, 268}, {0, 2}});
  Settle();
  EXPECT_NEAR(screen.ColumnPivot(0)->localPosition().y, 160, 0.01f);
  EXPECT_NEAR(screen.ColumnPivot(1)->localPosition().y, 160, 0.01f);
}

TEST_F(GridTest, AGridAlongsideScrollsWithItEitherWay) {
  UIXTable* other = nullptr;
  screen.Build(app, [&](UIXTable& t) {
    t.RowSelection = true;
    other = TouchArea(screen.root->transform(), "Other", {10, 10})->AddComponent<UIXTable>();
    // The spacing matches the first grid's 80, so the same row means the same offset in both.
    other->spacingY = -80;
    other->RowSelection = true;
    // Each grid names the other, so a scroll handed over must not be handed back without end.
    t.alongside = other;
    other->alongside = &t;
  });
  screen.Fill({5});
  other->AddColumn();
  for (int r = 0; r < 5; ++r) other->AddItem(GridScreen::Item(100 + r), 0, 100 + r);
  other->SetSelection(0, 0, false);
  GridScreen::Touch(app, {{0, 200}, {0, 268}, {0, 2}});
  Settle();
  int column = -1, row = -1;
  other->GetSelection(column, row);
  EXPECT_EQ(row, 2);
  const sv::Transform* otherPivot =
      other->transform()->Find("Columns")->Find("Column 0 Scale")->Find("Column 0");
  EXPECT_NEAR(otherPivot->localPosition().y, screen.ColumnPivot(0)->localPosition().y, 0.01f);
  EXPECT_NEAR(otherPivot->localPosition().y, 160, 0.01f);
}

TEST_F(GridTest, ScrollDirectionsCanBeSwitchedOff) {
  screen.Build(app, [](UIXTable& t) {
    t.scrollX = false;
    t.scrollY = false;
  });
  screen.Fill({5, 5});
  // Both drags are long enough to lock if their directions were switched on.
  GridScreen::Touch(app, {{-10, 0}, {-100, 0}, {-100, 0}, {-8, 0}});
  GridScreen::Touch(app, {{0, 200}, {0, 200}});
  Settle();
  EXPECT_EQ(screen.events, 0);
  EXPECT_FLOAT_EQ(ContainerX(), 0);
  EXPECT_FLOAT_EQ(screen.ColumnPivot(0)->localPosition().y, 0);
}

TEST_F(GridTest, RemovingRowsKeepsTheSelectionOnARealRow) {
  screen.Build(app);
  screen.Fill({3, 2});
  UIXTable& table = *screen.table;
  table.SetSelection(0, 2, false);
  // Drops the event of the SetSelection above, so the counts below belong to the removals.
  screen.events = 0;

  table.RemoveItem(0, 9);  // no such row: still laid out and announced
  EXPECT_EQ(screen.events, 1);
  table.RemoveItem(7, 0);  // no such column: nothing
  EXPECT_EQ(screen.events, 1);

  sv::Ref<GameObject> last = table.GetItemInstance(2);
  // Row 2 was the last of column 0, so the selection steps back to row 1.
  table.RemoveSelectedItem();
  app.Step();
  EXPECT_FALSE(last);
  int column = -1, row = -1;
  table.GetSelection(column, row);
  EXPECT_EQ(row, 1);
  EXPECT_EQ(table.GetRowCount(0), 2);

  // A single argument is an id: 10 is column 1, row 0, and item 11 moves up into its place.
  table.RemoveItem(10);
  EXPECT_EQ(table.GetRowCount(1), 1);
  EXPECT_EQ(table.GetItemId(1, 0), TableItemId(11));
  EXPECT_EQ(screen.events, 3);
}

TEST_F(GridTest, AddingToAMissingColumnIsLoggedAndRefused) {
  screen.Build(app);
  screen.Fill({1});
  EXPECT_EQ(screen.table->AddItem(GridScreen::Item(40), 4, 40), -1);
  EXPECT_EQ(screen.table->AddItem(GridScreen::Item(41), -1, 41), -1);
  EXPECT_EQ(sv::Debug::Count("Grid UIXTable.AddItem wrong column"), 2u);
  // A missing column counts as having no rows.
  EXPECT_EQ(screen.table->GetRowCount(4), 0);
}

TEST_F(GridTest, RemovingColumnsMovesTheSelectionBack) {
  screen.Build(app);
  screen.Fill({1, 1, 2});
  UIXTable& table = *screen.table;
  table.SetSelection(2, 1, false);
  sv::Ref<GameObject> gone = table.GetItemInstance(20);
  table.RemoveColumn(2);
  // The selected column is gone, so the one before it is selected; item 20 goes with its column.
  EXPECT_EQ(table.GetSelectedColumn(), 1);
  EXPECT_EQ(table.GetColumnsCount(), 2);

  // An item taken out of its column first survives the column.
  GameObject* kept = table.GetItemInstance(10);
  kept->transform()->SetParent(screen.root->transform());
  table.RemoveColumnKeepItems(1);
  EXPECT_EQ(table.GetSelectedColumn(), 0);
  app.Step();
  EXPECT_FALSE(gone);
  EXPECT_TRUE(sv::Ref<GameObject>(kept));

  table.SetSelection(0, 0, false);
  table.Clear();
  app.Step();
  EXPECT_EQ(table.GetColumnsCount(), 0);
  EXPECT_EQ(table.GetSelectedItemId(), TableItemId());
  // Numbering starts again at 0 after Clear.
  EXPECT_EQ(table.AddColumn(), 0);
}

TEST_F(GridTest, LookupsAndIdReplacement) {
  screen.Build(app);
  screen.Fill({2, 2});
  UIXTable& table = *screen.table;
  int col = -1, row = -1;
  EXPECT_TRUE(table.Find(11, col, row));
  EXPECT_EQ(col, 1);
  EXPECT_EQ(row, 1);
  // Misses give plain empty answers: false, null or an empty id.
  EXPECT_FALSE(table.Find(TableItemId(), col, row));
  EXPECT_EQ(table.GetItemInstance(3, 0), nullptr);
  EXPECT_EQ(table.GetItemId(0, 5), TableItemId());
  table.ReplaceItemId(11, "eleven");
  EXPECT_EQ(table.GetItemInstance("eleven")->name(), "Item 11");
}

// Gives the arrow tests a fixed quality tier. QualityManager is reached through static calls, so
// the forced tier is reset before and after, or it would leak into later tests.
struct ArrowGridTest : GridTest {
  void SetUp() override {
    QualityManager::Reset();
    QualityManager::ForceQuality(Quality::High);
  }
  void TearDown() override { QualityManager::Reset(); }
  static ControlStateController* Arrow(const std::string& name) {
    return GameObject::Create(name)->AddComponent<ControlStateController>();
  }
};

TEST_F(ArrowGridTest, ArrowsShowWhileAColumnLiesThatWay) {
  screen.Build(app, [](UIXTable& t) {
    t.leftScrollArrow = Arrow("Left");
    t.rightScrollArrow = Arrow("Right");
  });
  UIXTable& table = *screen.table;
  // Dismissed at once when the grid starts.
  EXPECT_TRUE(table.leftScrollArrow->Dismissed());
  EXPECT_TRUE(table.rightScrollArrow->Dismissed());
  screen.Fill({1, 1, 1});
  app.Step();
  // Column 0 is selected with two columns to its right, so just the right arrow shows; at column 2
  // it is the other way round.
  EXPECT_TRUE(table.leftScrollArrow->Dismissed());
  EXPECT_FALSE(table.rightScrollArrow->Dismissed());
  table.SetSelection(2, 0, false);
  app.Step();
  EXPECT_FALSE(table.leftScrollArrow->Dismissed());
  EXPECT_TRUE(table.rightScrollArrow->Dismissed());
}

// Receives the item's collider switch by message.
struct ColliderSwitch : sv::Component {
  static constexpr std::string_view kClassName = "ColliderSwitch";
  std::vector<bool> calls;
  void EnableColliders(bool on) { calls.push_back(on); }
  // Makes EnableColliders callable by its name, which is how the message finds it; without the
  // entry the calls list would stay empty.
  const sv::MethodTable& Methods() const override {
    static const sv::MethodTable t = sv::MethodTable::Of<ColliderSwitch>().Add(
        "EnableColliders", &ColliderSwitch::EnableColliders);
    return t;
  }
};

TEST_F(GridTest, CollectedCollidersAreSwitchedDirectlyOrByMessage) {
  screen.Build(app, [](UIXTable& t) { t.activeColliderColumns = {0}; });
  screen.table->AddColumn();
  GameObject* item = GridScreen::Item(0);
  auto* own = item->AddComponent<sv::UICollider>();
  GameObject* child = GameObject::Create("Child", item->transform());
  auto* inner = child->AddComponent<sv::UICollider>();
  // Both colliders are in place when the item is added, and one call below switches the item's own
  // and its child's.
  screen.table->AddItem(item, 0, 0);

  screen.table->SetCollidersActive(0, 0, false);
  EXPECT_FALSE(own->enabled());
  EXPECT_FALSE(inner->enabled());
  screen.table->SetCollidersActive(0, 0, true);
  EXPECT_TRUE(own->enabled());

  // From here the grid sends a message and leaves the colliders alone, so own stays on. The
  // listener sits on the child, so the message reaches below the item.
  screen.table->colliderManagementType = UIXTable::ColliderManagementType::SendMessages;
  auto* listener = child->AddComponent<ColliderSwitch>();
  screen.table->SetCollidersActive(0, 0, true);  // already on: nothing
  screen.table->SetCollidersActive(0, 0, false);
  EXPECT_EQ(listener->calls, std::vector<bool>{false});
  EXPECT_TRUE(own->enabled());
}

TEST_F(GridTest, ScaledGridShrinksWhatLiesAwayFromTheCentre) {
  screen.Build(app, [](UIXTable& t) { t.scaleSelectedItem = true; });
  screen.Fill({2, 1});
  auto* columnEffect = screen.ColumnScale(1)->gameObject()->GetComponent<UIProximityScale>();
  ASSERT_TRUE(columnEffect);
  EXPECT_EQ(columnEffect->proximityAxis, UIProximityScale::ProximityAxis::X);
  EXPECT_FLOAT_EQ(columnEffect->minScale.x, 0.4f);
  auto* itemEffect = screen.table->GetItemInstance(1)->GetComponent<UIProximityScale>();
  ASSERT_TRUE(itemEffect);
  // Items and columns shrink over different distances: items reach their minimum within 0.2 of a
  // world unit, columns take a whole one.
  EXPECT_FLOAT_EQ(itemEffect->minScaleDistance, 0.2f);
  app.Step(2);
  // Column 1 is 100 units (5/12 of a world unit) across: 1 - 0.6 x 5/12.
  EXPECT_NEAR(screen.ColumnScale(1)->localScale().x, 0.75f, 1e-4f);
  EXPECT_FLOAT_EQ(screen.ColumnScale(0)->localScale().x, 1);
  // Row 1 is 80 units (1/3 of a world unit) down, beyond 0.2.
  EXPECT_FLOAT_EQ(screen.table->GetItemInstance(1)->transform()->localScale().y, 0.5f);
}

TEST_F(GridTest, VisibleColumnsAreShownAgainOnEveryRepositioning) {
  screen.Build(app);
  screen.Fill({1, 1});
  // Hidden by hand. Without a list of visible columns a repositioning leaves it hidden; once one
  // is set, the next SetSelection shows it again.
  screen.ColumnScale(1)->gameObject()->SetActive(false);
  screen.table->SetSelection(0, 0, false);
  EXPECT_FALSE(screen.ColumnScale(1)->gameObject()->activeSelf());
  screen.table->SetVisibleColumns({0});
  screen.table->SetSelection(0, 0, false);
  EXPECT_TRUE(screen.table->GetItemInstance(10)->activeInHierarchy());
}

}  // namespace
}  // namespace baseball::testing
