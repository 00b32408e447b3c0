/*
 * Tests the sorting game's rules on objects built by hand, without loading its scene, and then
 * checks the level data itself. The rule tests cover how uniform rows are counted, which names
 * change a place's category, and how a free place catches a piece that touches it. The layout test
 * reads the letters of each level and works out whether it can be won.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "hub/dragsort/DragSortScene.h"
#include "hub/dragsort/Grid.h"
#include "hub/dragsort/MatchingManager.h"
#include "hub/dragsort/SuitArea.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

namespace hub::test {
namespace {

using sv::GameObject;

// Rows of places filled by hand, by layout letter.
MatchingManager& Rows(const std::vector<std::string>& rows) {
  // Needs a live TestApp, which the caller creates first. The component returned belongs to its
  // game object and not to the caller.
  auto& check = *GameObject::Create("GameManager")->AddComponent<MatchingManager>();
  for (const std::string& places : rows) {
    auto& grid = *GameObject::Create("Row")->AddComponent<Grid>();
    for (char code : places) {
      auto& place = *GameObject::Create("Place", grid.transform())->AddComponent<SuitArea>();
      // Sets the category directly and makes no piece, because the row check is tested on
      // categories alone.
      place.ContainedObject = DragSortScene::CategoryOf(code);
      grid.row.emplace_back(&place);
    }
    check.grids.emplace_back(&grid);
  }
  return check;
}

TEST(DragRules, ThreeUniformRowsWinAndAnEmptyRowCountsAsUniform) {
  struct Case {
    std::vector<std::string> rows;
    std::vector<bool> uniform;
    int completed;
  };
  // An empty row is uniform, but a gap in a filled one breaks it: "..." counts and "R.R" does not.
  // The fourth case has four uniform rows and still gives 3.
  const Case cases[] = {
      {{"RRR", "GGG", "BBB", "RG."}, {true, true, true, false}, 3},
      {{"RRR", "GGG", "...", "RGB"}, {true, true, true, false}, 3},
      {{"RRR", "GGG", "RGB", "RG."}, {true, true, false, false}, 2},
      {{"RRR", "GGG", "BBB", "..."}, {true, true, true, true}, 3},  // counting stops at 3
      {{"RR.", ".GG", "B.B", "R.R"}, {false, false, false, false}, 0},
  };
  for (const Case& c : cases) {
    // A fresh app for each case, so that no manager or row from the case before is left over.
    sv::test::TestApp t;
    MatchingManager& check = Rows(c.rows);
    // Runs before the comparison because it fills the checklist.
    check.GameStatus();
    EXPECT_EQ(check.checklist, c.uniform) << c.rows[0] << " " << c.rows[2];
    EXPECT_EQ(check.IsGameCompleted(), c.completed) << c.rows[0] << " " << c.rows[2];
  }
}

TEST(DragRules, OnlyTheThreeColourNamesChangeWhatAPlaceHolds) {
  struct Case {
    const char* name;
    CatagoryObject held;
  };
  // The place starts as blue. "Red" with a capital leaves it so, which shows that the match
  // depends on case.
  const Case cases[] = {{"red", CatagoryObject::red},
                        {"green", CatagoryObject::green},
                        {"blue", CatagoryObject::blue},
                        {"Red", CatagoryObject::blue},
                        {"purple", CatagoryObject::blue}};
  for (const Case& c : cases) {
    sv::test::TestApp t;
    auto& place = *GameObject::Create("Place")->AddComponent<SuitArea>();
    place.ContainedObject = CatagoryObject::blue;
    place.AssignName(c.name);
    EXPECT_EQ(place.ContainedObject, c.held) << c.name;
  }
}

// A piece of another name still fills the free place it touches, which keeps its category.
TEST(DragRules, AFreePlaceCatchesAnyPieceAsItsChild) {
  sv::test::TestApp t;
  GameObject& object = *GameObject::Create("Place");
  auto& zone = *object.AddComponent<sv::BoxCollider>();
  // As a trigger the place reports the piece entering without pushing it away.
  zone.SetIsTrigger(true);
  auto& place = *object.AddComponent<SuitArea>();
  place.ContainedObject = CatagoryObject::green;

  GameObject& piece = *GameObject::Create("purple");
  piece.SetTag(SuitArea::kPieceTag);
  // Starts well out of reach, so the first check sees the place still free and the later move is a
  // new contact.
  piece.transform()->SetPosition({4, 0, 0});
  // Kinematic, so gravity cannot pull the piece off and it moves only where the test puts it.
  piece.AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  piece.AddComponent<sv::SphereCollider>();
  t.StepSeconds(0.1f);
  EXPECT_FALSE(place.full);
  piece.transform()->SetPosition({0.2f, 0, 0});
  t.StepSeconds(0.1f);
  EXPECT_TRUE(place.full);
  EXPECT_EQ(place.ContainedObject, CatagoryObject::green);
  EXPECT_EQ(piece.transform()->parent(), object.transform());
  // The piece was put 0.2 off centre; being caught moves it to the middle of the place, at the
  // fixed height.
  EXPECT_EQ(piece.transform()->localPosition(), sv::Vector3(0, SuitArea::kPieceHeight, 0));
}

TEST(DragRules, APlaceWithNoChildStartsFree) {
  sv::test::TestApp t;
  auto& place = *GameObject::Create("Place")->AddComponent<SuitArea>();
  // Set wrong on purpose. Switching the object off and on makes the place look at its children
  // again, and with none it becomes free.
  place.full = true;
  place.gameObject()->SetActive(false);
  place.gameObject()->SetActive(true);
  EXPECT_FALSE(place.full);
}

// Every level is a full grid of pieces and free places that does not start won, leaves a
// place to move to, and has pieces enough for three uniform rows.
TEST(DragLayouts, EveryLayoutStartsUnwonAndCanReachThreeUniformRows) {
  ASSERT_GE(DragSortScene::Levels().all().size(), 5u);
  size_t previousPlaces = 0;
  for (size_t i = 0; i < DragSortScene::Levels().all().size(); ++i) {
    const Layouts::Layout& rows = DragSortScene::Levels().all()[i];
    // The first row sets the width that the others are held to.
    const size_t width = rows.front().size();
    std::map<char, size_t> counts;
    int uniform = 0;
    for (const std::string& row : rows) {
      EXPECT_EQ(row.size(), width) << "layout " << i;
      for (char c : row) {
        EXPECT_NE(std::string("RGB.").find(c), std::string::npos) << "layout " << i;
        ++counts[c];
      }
      // Adds one when no letter differs from the first: "BBB" counts, while "RR." finds the dot
      // and does not. An empty row counts too, as in the game.
      uniform += row.find_first_not_of(row.front()) == std::string::npos;
    }
    size_t reachable = 0;
    // Whole division gives the rows a letter can fill: with width 3, four reds make one row and
    // two make none. Free places are included, since an empty row is uniform. "RR.", "GGR", "BBB",
    // "..G" has three of each, so four rows can be reached.
    for (const auto& [code, count] : counts) reachable += count / width;
    EXPECT_LT(uniform, MatchingManager::kRowsToWin) << "layout " << i << " starts won";
    EXPECT_GE(counts[Layouts::kFree], 1u) << "layout " << i;
    EXPECT_GE(reachable, static_cast<size_t>(MatchingManager::kRowsToWin)) << "layout " << i;
    // Later levels may keep the number of places or raise it, but not lower it.
    EXPECT_GE(rows.size() * width, previousPlaces) << "layout " << i;
    previousPlaces = rows.size() * width;
  }
}

}  // namespace
}  // namespace hub::test
