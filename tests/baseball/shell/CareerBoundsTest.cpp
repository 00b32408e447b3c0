/*
 * Runs one scenario per table entry: a saved career holding a single out-of-range value is loaded
 * and must come out usable. The test builds the saved JSON from the entry's path, stores it,
 * starts the loading scene and steps until the menu is active. It then checks the logged warning
 * and reads the member back from the live career. A new bounded member needs only another entry in
 * the table.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "baseball/foundation/ui/LoadingSceneBuilder.h"
#include "platform/core/SceneManager.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

// A member of the saved career that the game uses as a table position or an array index.
struct Member {
  std::string path;  // dotted, below the record
  // Kept as JSON because an entry may store a plain number or a whole array.
  nlohmann::json stored;
  // A function and not a member pointer, since some values lie behind rosterData, inside an array
  // or behind a getter.
  std::function<int(const MyTeamData&)> read;
  int expected;  // what the career holds once loaded
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Member. Failures
// then show the path and the stored value instead of raw bytes.
void PrintTo(const Member& m, std::ostream* os) { *os << m.path << " = " << m.stored.dump(); }

// Reads the level through the roster's getter, the way for entries that do not name a field
// directly.
int Coach(const MyTeamData& c, EUpgradeCategory k) { return c.rosterData->GetUpgradeLevel(k); }

// Values below the range go to its lower end and values above it to the upper end. For roster
// levels that is 0 to 20: -2 loads as 0, and 21, just one too many, as 20. INT_MIN and INT_MAX
// show that the limits hold at the ends of int as well. Some ranges start at 1, so a bat of -5
// loads as 1.
const Member kMembers[] = {
    {"rosterData.PitchingCoach", -2, [](auto& c) { return c.rosterData->PitchingCoach; }, 0},
    {"rosterData.HittingCoach", -2, [](auto& c) { return c.rosterData->HittingCoach; }, 0},
    {"rosterData.BaseCoach", INT_MIN, [](auto& c) { return c.rosterData->BaseCoach; }, 0},
    {"rosterData.Trainer", -2, [](auto& c) { return c.rosterData->Trainer; }, 0},
    {"rosterData.PitchCalling", INT_MAX, [](auto& c) { return c.rosterData->PitchCalling; }, 20},
    {"rosterData.CatcherArm", -2, [](auto& c) { return c.rosterData->CatcherArm; }, 0},
    {"rosterData.InfieldHands", 21, [](auto& c) { return c.rosterData->InfieldHands; }, 20},
    {"rosterData.OutfieldHands", -2,
     [](auto& c) { return Coach(c, EUpgradeCategory::OutfieldHands); }, 0},
    {"rosterData.OutfieldArms", INT_MAX,
     [](auto& c) { return Coach(c, EUpgradeCategory::OutfieldArms); }, 20},
    {"quickData.difficulty", INT_MIN, [](auto& c) { return c.quickData.difficulty; }, 1},
    {"cupDiffNum", INT_MAX, [](auto& c) { return c.cupDiffNum; }, 8},
    {"seasonDiffNum", -1, [](auto& c) { return c.seasonDiffNum; }, 1},
    {"levelDataAndDailyTask.levelNum", INT_MAX,
     [](auto& c) { return c.levelDataAndDailyTask.levelNum; }, 50},
    {"uniform", 999, [](auto& c) { return c.uniform; }, 11},
    {"bat", -5, [](auto& c) { return c.bat; }, 1},
    {"achievementData.lockNum", nlohmann::json::array({INT_MAX, -1}),
     [](auto& c) { return c.achievementData.lockNum[0]; }, 3},
    {"achievementData.collcetNum", nlohmann::json::array({INT_MIN}),
     [](auto& c) { return c.achievementData.collcetNum[0]; }, 0},
};

// A stored career with one member at an extreme plays from "loading" into "menu": the member
// is brought into range with a warning naming it, and nothing aborts.
class CareerBoundsTest : public ShellTest, public ::testing::WithParamInterface<Member> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Both scenes must be registered, because the loading scene moves on to the menu by itself.
    ShellSceneBuilder::Register();
    sv::SceneManager::Register({-1, LoadingSceneBuilder::SceneName, &LoadingSceneBuilder::Build,
                                sv::Orientation::Landscape});
  }
};

TEST_P(CareerBoundsTest, MemberIsBroughtIntoRangeFromLoading) {
  const Member& m = GetParam();
  nlohmann::json career = {{"isFirst", true}};
  nlohmann::json* at = &career;
  std::istringstream path(m.path);
  // Walks down the dotted path; operator[] adds each missing key, turning a null value into an
  // object. For "rosterData.Trainer" the result is {"isFirst": true, "rosterData": {"Trainer":
  // -2}}, while a path without a dot takes a single step.
  for (std::string part; std::getline(path, part, '.');) at = &(*at)[part];
  *at = m.stored;
  // Has to be stored before the scene loads, as the career is read on the way to the menu.
  sv::Prefs::SetString(MyTeamData::prefsKey, career.dump());
  ASSERT_TRUE(app->LoadScene(std::string_view(LoadingSceneBuilder::SceneName)));
  ASSERT_TRUE(app->StepUntil(
      [] { return sv::SceneManager::GetActiveScene().name() == ShellSceneBuilder::SceneName; }, 5));
  // Lets the menu run for a while on the corrected career, so a bad index used after the switch
  // would show up too.
  app->StepSeconds(2);
  EXPECT_TRUE(sv::Debug::Contains("member " + m.path)) << "the warning names the member";
  EXPECT_EQ(m.read(*StoreManager::Current()->myTeamData), m.expected);
}

INSTANTIATE_TEST_SUITE_P(StoredExtremes, CareerBoundsTest, ::testing::ValuesIn(kMembers));

}  // namespace
}  // namespace baseball::testing
