/*
 * Brings a loaded career's index-like numbers into range, in place. Apply walks the record and
 * hands each number to Bound, directly or through the coach and grade helpers. Values already in
 * range pass silently, so applying it again changes nothing and logs nothing more.
 */
#include "baseball/foundation/save/CareerBounds.h"

#include <algorithm>
#include <array>
#include <string>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/DifficultyStreak.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

// The highest grade of an achievement: bronze, silver, gold.
constexpr int kTopGrade = 3;

// Both ends are allowed values, and a value outside moves to the nearest end: a difficulty of 0
// reads as 1, and 12 reads as 8. The warning is built before the assignment because it reports the
// old value.
void Bound(int& value, int min, int max, const std::string& member) {
  const int bounded = std::clamp(value, min, max);
  if (bounded == value) return;
  sv::Debug::LogWarning("Saved record \"" + MyTeamData::prefsKey + "\": member " + member +
                        " holds " + std::to_string(value) + ", outside " + std::to_string(min) +
                        ".." + std::to_string(max) + "; it reads as " + std::to_string(bounded));
  value = bounded;
}

void BoundCoaches(RosterData& roster) {
  // Pairs each coach's saved name with its member pointer, so one loop can bound the level and
  // name it in the warning. A new coach level needs an entry here and a matching array size.
  static const std::array<std::pair<const char*, int RosterData::*>, 9> kCoaches = {{
      {"PitchingCoach", &RosterData::PitchingCoach},
      {"HittingCoach", &RosterData::HittingCoach},
      {"BaseCoach", &RosterData::BaseCoach},
      {"Trainer", &RosterData::Trainer},
      {"PitchCalling", &RosterData::PitchCalling},
      {"CatcherArm", &RosterData::CatcherArm},
      {"InfieldHands", &RosterData::InfieldHands},
      {"OutfieldHands", &RosterData::OutfieldHands},
      {"OutfieldArms", &RosterData::OutfieldArms},
  }};
  for (const auto& [name, coach] : kCoaches) {
    Bound(roster.*coach, 0, GlobeData::UpgradeLevel, std::string("rosterData.") + name);
  }
}

// A list saved shorter than the achievements grows; each grade is 0..kTopGrade.
void BoundGrades(std::vector<int>& grades, const std::string& member) {
  // Added entries are 0, the lowest grade. A list longer than the achievements is not cut, but its
  // extra entries are bounded too.
  if (grades.size() < MyAchievementData::AchievementCount) {
    grades.resize(MyAchievementData::AchievementCount);
  }
  for (size_t k = 0; k < grades.size(); ++k) {
    Bound(grades[k], 0, kTopGrade, member + "[" + std::to_string(k) + "]");
  }
}

}  // namespace

void CareerBounds::Apply(MyTeamData& career) {
  // A career may come without a roster; the other members are still bounded.
  if (career.rosterData) BoundCoaches(*career.rosterData);
  using D = DifficultyStreak;
  Bound(career.quickData.difficulty, D::Lowest, D::Highest, "quickData.difficulty");
  Bound(career.cupDiffNum, D::Lowest, D::Highest, "cupDiffNum");
  Bound(career.seasonDiffNum, D::Lowest, D::Highest, "seasonDiffNum");
  // Level, uniform and bat count from 1, so a stored 0 becomes 1, unlike coach levels and grades,
  // where 0 is valid.
  Bound(career.levelDataAndDailyTask.levelNum, 1, GlobeData::MaxLevel,
        "levelDataAndDailyTask.levelNum");
  Bound(career.uniform, 1, GlobeData::ClothNum, "uniform");
  Bound(career.bat, 1, GlobeData::BatNum, "bat");
  BoundGrades(career.achievementData.lockNum, "achievementData.lockNum");
  BoundGrades(career.achievementData.collcetNum, "achievementData.collcetNum");
}

}  // namespace baseball
