/*
 * Checks the row sort's rules without loading its scene, by building small sets of objects by
 * hand. Rows makes a sortingManager with rows of named balls, which one test asks directly for its
 * verdict and another leaves running until the win is announced. The finish zone gets its own
 * trigger and ball body. The last test reads the layout table alone and works out by counting
 * whether a sorted end fits. Objects are created after the test's TestApp, which then steps time
 * for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "hub/ballsort/BallKind.h"
#include "hub/ballsort/Complete.h"
#include "hub/ballsort/RowSortScene.h"
#include "hub/ballsort/SortItRowCollider.h"
#include "hub/ballsort/sortingManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestApp.h"

namespace hub::test {
namespace {

using sv::GameObject;

// Rows filled by hand: each string lists a row's balls by layout letter. A ball is a body
// whose first child is named after its kind.
sortingManager& Rows(const std::vector<std::string>& rows) {
  // The manager comes first and the rows are added to its list in the order given, so an empty
  // string makes a row with no balls rather than no row.
  auto& game = *GameObject::Create("sortingManager")->AddComponent<sortingManager>();
  for (const std::string& balls : rows) {
    GameObject& row = *GameObject::Create("Row");
    auto& collider = *row.AddComponent<SortItRowCollider>();
    for (char code : balls) {
      GameObject& body = *GameObject::Create("Ball");
      // The kind is carried by the name of the child, not by the body, so the child has to be
      // parented to the body that goes into the row's list.
      GameObject::Create(BallKind::Of(code).name, body.transform());
      collider.balls.emplace_back(&body);
    }
    game.allColliders.emplace_back(&row);
  }
  return game;
}

TEST(RowRules, CheckWinWantsOneEmptyRowTwelveBallsAndOneKindInEveryOtherRow) {
  struct Case {
    std::vector<std::string> rows;
    bool won;
  };
  // Each losing case breaks one condition and keeps the rest, so a failure points at its rule.
  // "RRRRR", "BBBB", "YYY" still makes 5 + 4 + 3 = 12 balls and wins, while 4 + 4 + 3 = 11 loses.
  const Case cases[] = {
      {{"RRRR", "BBBB", "YYYY", ""}, true},
      {{"RRRRR", "BBBB", "YYY", ""}, true},    // rows need not be full
      {{"RRRR", "BBBB", "YYY", ""}, false},    // eleven balls, sorted
      {{"RRRRRR", "BBBBBB", "", ""}, false},   // two empty rows
      {{"RRRR", "BBBB", "YYYY", "G"}, false},  // no empty row
      {{"RRRR", "BBBB", "YYYB", ""}, false},   // one row mixed
      {{"RRRR", "RRRR", "YYYY", ""}, true},    // two rows of one kind
  };
  for (const Case& c : cases) {
    // Each case gets an app of its own, made before the rows and gone at the end of the pass.
    sv::test::TestApp t;
    EXPECT_EQ(Rows(c.rows).checkWin(), c.won) << c.rows[0] << " " << c.rows[1] << " " << c.rows[2];
  }
}

TEST(RowRules, TheWinIsAnnouncedOnceTwoSecondsAfterTheRowsPass) {
  sv::test::TestApp t;
  sortingManager& game = Rows({"RRRR", "BBBB", "YYYY", ""});
  game.complete = GameObject::Create("complete");
  game.complete->SetActive(false);
  // The extra second runs many more frames after the announcement, so a log count of one also
  // shows that it does not repeat.
  t.StepSeconds(sortingManager::kCompleteDelay + 1);
  EXPECT_TRUE(game.complete->activeSelf());
  EXPECT_EQ(sv::Debug::Count("Yes"), 1u);
}

TEST(RowRules, ABallBodyReachingTheFinishZoneShowsItsPanelASecondLater) {
  sv::test::TestApp t;
  GameObject& zone = *GameObject::Create("Complete");
  zone.AddComponent<sv::BoxCollider>()->SetIsTrigger(true);
  auto& finish = *zone.AddComponent<Complete>();
  finish.complete = GameObject::Create("Panel");
  finish.complete->SetActive(false);

  GameObject& ball = *GameObject::Create("Ball");
  ball.SetTag(SortItRowCollider::kBodyTag);
  // The ball starts outside the zone and gets a few physics steps there, so that the later move to
  // the origin counts as an entry.
  ball.transform()->SetPosition({5, 0, 0});
  // Kinematic, so gravity leaves the body where the test puts it.
  ball.AddComponent<sv::Rigidbody>()->SetIsKinematic(true);
  ball.AddComponent<sv::SphereCollider>();
  t.StepSeconds(0.1f);
  ball.transform()->SetPosition({0, 0, 0});
  // This stops 0.2 s short of the delay, and the next 0.4 s end 0.2 s past it.
  t.StepSeconds(Complete::kDelay - 0.2f);
  EXPECT_FALSE(finish.complete->activeSelf());
  t.StepSeconds(0.4f);
  EXPECT_TRUE(finish.complete->activeSelf());
}

// Every level holds twelve balls or more, starts unsolved with room to move, and can end with
// every kind in rows of its own and one row left empty.
TEST(RowLayouts, EveryLayoutCanBeSortedWithOneRowLeftEmpty) {
  ASSERT_GE(RowSortScene::Levels().all().size(), 5u);
  size_t previousBalls = 0;
  for (size_t i = 0; i < RowSortScene::Levels().all().size(); ++i) {
    const Layouts::Layout& rows = RowSortScene::Levels().all()[i];
    const size_t width = rows.front().size();
    std::map<char, size_t> kinds;
    size_t balls = 0;
    size_t slots = 0;
    bool sorted = true;
    size_t emptyRows = 0;
    for (const std::string& row : rows) {
      EXPECT_EQ(row.size(), width) << "layout " << i;
      slots += row.size();
      std::string inRow;
      for (char c : row) {
        if (c == Layouts::kFree) continue;
        ++kinds[c];
        ++balls;
        // Keeps one letter per kind, so a row is sorted when this holds at most one letter and
        // empty when it holds none.
        if (inRow.find(c) == std::string::npos) inRow += c;
      }
      sorted = sorted && inRow.size() <= 1;
      emptyRows += inRow.empty();
    }
    size_t rowsNeeded = 0;
    // Rounds up to whole rows for each kind: with width 4, four balls need (4 + 3) / 4 = 1 row and
    // five need (5 + 3) / 4 = 2.
    for (const auto& [kind, count] : kinds) rowsNeeded += (count + width - 1) / width;
    EXPECT_GE(balls, static_cast<size_t>(sortingManager::kMinBalls)) << "layout " << i;
    EXPECT_LT(balls, slots) << "layout " << i;
    // One row is held back because the win needs it empty.
    EXPECT_LE(rowsNeeded, rows.size() - 1) << "layout " << i;
    EXPECT_FALSE(sorted && emptyRows == 1) << "layout " << i << " starts won";
    // Equal counts pass: a later layout may have as many balls as the one before, but not fewer.
    EXPECT_GE(balls, previousBalls) << "layout " << i;
    previousBalls = balls;
  }
}

}  // namespace
}  // namespace hub::test
