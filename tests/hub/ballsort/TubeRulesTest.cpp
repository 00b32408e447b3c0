/*
 * Checks the two win rules of the tube sort on tubes built by hand, without the scene. CheckTubes
 * judges the whole set of tubes and checkwin a single one. Both also write to the log, and the
 * tests read that log to see how the verdict came about, so each case has its own TestApp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/ballsort/BallKind.h"
#include "hub/ballsort/SortingBallVertical.h"
#include "hub/ballsort/TubeCollider.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "tests/support/TestApp.h"

namespace hub::test {
namespace {

using sv::Debug;
using sv::GameObject;

// Tubes filled by hand: each string lists a tube's balls bottom first, by layout letter.
SortingBallVertical& Tubes(const std::vector<std::string>& tubes) {
  auto& game = *GameObject::Create("SortingBallVertical")->AddComponent<SortingBallVertical>();
  for (const std::string& balls : tubes) {
    GameObject& object = *GameObject::Create("Tube");
    auto& tube = *object.AddComponent<TubeCollider>();
    // A ball here is a bare object with its kind's name, which is what the tubes are compared by.
    for (char code : balls)
      tube.Thistubeobj.emplace_back(GameObject::Create(BallKind::Of(code).name));
    game.allobj.emplace_back(&object);
  }
  return game;
}

TEST(TubeRules, CheckTubesWantsThreeFullTubesOfOneKindAndOneEmptyTube) {
  struct Case {
    std::vector<std::string> tubes;
    bool won;
    const char* counts;
  };
  // The first number in the log counts full tubes, mixed ones included: "YYYB" still gives 3, and
  // the case loses because of the mix. Three and one are exact, so a fourth full tube or a second
  // empty one also loses.
  const Case cases[] = {
      {{"RRRR", "BBBB", "YYYY", ""}, true, "3      empty 1"},
      {{"RRRR", "BBBB", "YYYY", "", "G"}, true, "3      empty 1"},  // partly filled: ignored
      {{"RRRR", "BBBB", "YYYY", "", "GP"}, true, "3      empty 1"},
      {{"RRRR", "BBBB", "", ""}, false, "2      empty 2"},
      {{"RRRR", "BBBB", "YYYY", "", ""}, false, "3      empty 2"},
      {{"RRRR", "BBBB", "YYYY", "GGGG", ""}, false, "4      empty 1"},
      {{"RRRR", "BBBB", "YYYR", "Y"}, false, "3      empty 0"},
      {{"RRRR", "BBBB", "YYYB", ""}, false, "3      empty 1"},  // full but mixed
  };
  for (const Case& c : cases) {
    sv::test::TestApp t;
    SortingBallVertical& game = Tubes(c.tubes);
    // CheckTubes has to run before the log is searched, since the call writes the counts.
    EXPECT_EQ(game.CheckTubes(), c.won) << c.counts;
    EXPECT_TRUE(Debug::Contains(c.counts)) << c.counts;
  }
}

TEST(TubeRules, CheckwinWantsFourBallsOfOneNameAndLogsEachMismatch) {
  struct Case {
    const char* balls;
    bool alike;
    size_t mismatches;
  };
  // Balls are compared with the first one, not with their neighbours: "RBBB" logs three mismatches
  // and "RBRB" two. A short tube such as "RRR" fails without logging any.
  const Case cases[] = {
      {"RRRR", true, 0},  {"RRRB", false, 1}, {"RBBB", false, 3},
      {"RBRB", false, 2}, {"RRR", false, 0},  {"", false, 0},
  };
  for (const Case& c : cases) {
    sv::test::TestApp t;
    TubeCollider& tube = *Tubes({c.balls}).allobj[0]->GetComponent<TubeCollider>();
    EXPECT_EQ(tube.checkwin(), c.alike) << c.balls;
    EXPECT_EQ(Debug::Count("Array Failed"), c.mismatches) << c.balls;
  }
}

}  // namespace
}  // namespace hub::test
