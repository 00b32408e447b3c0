/*
 * Checks where a grid and a table put their children and how a spring moves an object to its
 * target. The fixture makes five equal cells whose names are out of alphabetical order, so sorting
 * shows. Reposition lays out at once, while repositionNow and the springs need frames to run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/time/Time.h"
#include "platform/ui2d/SpringPosition.h"
#include "platform/ui2d/UIGrid.h"
#include "platform/ui2d/UITable.h"
#include "tests/platform/ui2d/UITestScreen.h"

namespace sv::test {
namespace {

struct LayoutFixture {
  TestApp app;
  UITestScreen screen;
  GameObject* box = nullptr;
  std::vector<UISprite*> cells;

  LayoutFixture() {
    screen.Build(app, [&](UITestScreen& s) {
      box = GameObject::Create("Box", s.top());
      for (const char* name : {"c", "a", "d", "b", "e"}) {
        cells.push_back(UITestScreen::Sprite(box->transform(), name, {}, 30, 20));
      }
    });
  }

  // Takes the index in creation order c, a, d, b, e, whatever order the layout uses.
  Vector3 At(int i) const { return cells[i]->transform()->localPosition(); }
};

TEST(UIGrid, CellsFillLinesAndTheBlockFollowsThePivot) {
  LayoutFixture f;
  auto* grid = f.box->AddComponent<UIGrid>();
  grid->cellWidth = 40;
  grid->cellHeight = 25;
  grid->maxPerLine = 2;
  grid->Reposition();
  EXPECT_EQ(f.At(0), Vector3(0, 0, 0));
  EXPECT_EQ(f.At(1), Vector3(40, 0, 0));
  // The fifth cell opens the third line, two cell heights down.
  EXPECT_EQ(f.At(4), Vector3(0, -50, 0));

  grid->arrangement = UIGrid::Arrangement::Vertical;
  grid->sorting = UIGrid::Sorting::Alphabetic;
  grid->pivot = UIPivot::Center;
  // The inactive b takes no cell, so four are left for the block. Cells are 40 by 25 apart, which
  // puts the centred ones at 20 and 12.5 on either side.
  f.cells[3]->gameObject()->SetActive(false);
  grid->Reposition();
  // Order a, c, d, e in columns of two; the 2 x 2 block is centred on the origin.
  EXPECT_EQ(f.At(1), Vector3(-20, 12.5f, 0));
  EXPECT_EQ(f.At(0), Vector3(-20, -12.5f, 0));
  EXPECT_EQ(f.At(2), Vector3(20, 12.5f, 0));
  EXPECT_EQ(f.At(4), Vector3(20, -12.5f, 0));
}

TEST(UIGrid, AnimatedRepositionSpringsWhenAsked) {
  LayoutFixture f;
  auto* grid = f.box->AddComponent<UIGrid>();
  grid->cellWidth = 100;
  grid->animateSmoothly = true;
  grid->repositionNow = true;
  f.app.Step();
  // One frame in, the cell is still on its way; a direct layout would already have it at 4 * 100.
  EXPECT_LT(f.At(4).x, 400);
  f.app.StepSeconds(2);
  EXPECT_EQ(f.At(4), Vector3(400, 0, 0));
  EXPECT_FALSE(f.cells[4]->GetComponent<SpringPosition>()->enabled());
}

TEST(UITable, RowsAndColumnsTakeTheirContentsSize) {
  LayoutFixture f;
  f.cells[1]->SetDimensions(50, 40);
  auto* table = f.box->AddComponent<UITable>();
  table->columns = 2;
  table->padding = {2, 1};
  table->Reposition();
  // Column widths 30 and 50 (+4), row heights 40 and 20 (+2); each child's top-left in its cell.
  EXPECT_EQ(f.At(0), Vector3(2 + 15, -1 - 10, 0));
  EXPECT_EQ(f.At(1), Vector3(34 + 2 + 25, -1 - 20, 0));
  EXPECT_EQ(f.At(2), Vector3(2 + 15, -42 - 1 - 10, 0));
  EXPECT_EQ(f.At(3), Vector3(34 + 2 + 15, -42 - 1 - 10, 0));
}

TEST(SpringPosition, ApproachesItsTargetAndStops) {
  LayoutFixture f;
  int finished = 0;
  SpringPosition* spring = SpringPosition::Begin(*f.box, {100, 0, 0}, 13);
  spring->onFinished.Subscribe(&finished, [&](SpringPosition&) { ++finished; });
  f.app.Step();
  const float first = f.box->transform()->localPosition().x;
  // The remaining way shrinks by exp(-strength * time). One frame of 1/60 s at strength 13 covers
  // about 19.5 of the 100.
  EXPECT_NEAR(first, 100 * (1 - std::exp(-13.0f / 60)), 0.01f);
  spring->SetEnabled(false);
  f.app.Step(10);
  EXPECT_EQ(f.box->transform()->localPosition().x, first) << "stopped where it was";

  Time::SetTimeScale(0);
  spring->SetEnabled(true);
  f.app.Step(10);
  EXPECT_EQ(f.box->transform()->localPosition().x, first) << "follows the time scale";
  // The time scale stays at 0, so from here on it is this flag alone that lets the spring move.
  spring->ignoreTimeScale = true;
  f.app.StepSeconds(2);
  // Equal without a tolerance: the spring sets the target itself at the end, reports once and
  // turns itself off.
  EXPECT_EQ(f.box->transform()->localPosition(), Vector3(100, 0, 0));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(spring->enabled());
}

}  // namespace
}  // namespace sv::test
