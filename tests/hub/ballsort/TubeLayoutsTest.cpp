#include <algorithm>
#include <map>

#include "hub/ballsort/BallKind.h"
#include "hub/ballsort/TubeSortScene.h"
#include "tests/hub/ballsort/TubeSolver.h"
#include "tests/hub/ballsort/TubeSortFixture.h"

namespace hub::test {
namespace {

// Three kinds of four balls, every letter a known kind, no tube over-full.
void ExpectThreeSetsOfFour(const Layouts::Layout& layout, size_t index) {
  std::map<char, int> kinds;
  for (const std::string& tube : layout) {
    EXPECT_LE(tube.size(), TubeSolver::kCapacity) << "layout " << index;
    for (char code : tube) {
      EXPECT_TRUE(std::any_of(BallKind::All().begin(), BallKind::All().end(),
                              [code](const BallKind& k) { return k.code == code; }))
          << "layout " << index << " letter " << code;
      ++kinds[code];
    }
  }
  EXPECT_EQ(kinds.size(), 3u) << "layout " << index;
  for (const auto& [code, count] : kinds) EXPECT_EQ(count, 4) << "layout " << index << " " << code;
}

// The solver's shortest answer to every layout, tapped into the game: the last drop wins, none
// before it, and every layout needs more moves than the one before.
TEST_F(TubeSortTest, EveryLayoutIsWonByItsShortestSolutionAndNeedsMoreMovesThanTheLast) {
  ASSERT_GE(TubeSortScene::Levels().all().size(), 8u);
  size_t previous = 0;
  for (size_t i = 0; i < TubeSortScene::Levels().all().size(); ++i) {
    ExpectThreeSetsOfFour(TubeSortScene::Levels().all()[i], i);
    const auto moves = TubeSolver::Solve(TubeSortScene::Levels().all()[i]);
    ASSERT_TRUE(moves) << "layout " << i << " cannot be won";
    EXPECT_GT(moves->size(), previous) << "layout " << i << " is no harder than the one before";
    previous = moves->size();

    Enter(static_cast<int>(i));
    for (const TubeSolver::Move& move : *moves) {
      ASSERT_FALSE(Won()) << "layout " << i << " won early";
      Move(move.from, move.to);
    }
    t.StepSeconds(SortingBallVertical::kWinPanelDelay);
    EXPECT_TRUE(Won()) << "layout " << i;
  }
}

}  // namespace
}  // namespace hub::test
