/*
 * Keeps each mission's state as text flags in the preference store, words missions for display and
 * pays their rewards. The id picks two keys, one for the goal met and one for the mission closed,
 * so profiles with the same id share their state. Describe joins entries of two tables, and
 * Collect closes the mission before paying through GlobalData.
 */
#include "basketball/suite/missions/TaskProfile.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "basketball/suite/data/GlobalData.h"
#include "platform/prefs/Prefs.h"

namespace suite {
namespace {

// The words on either side of the target number.
struct Wording {
  const char* before;
  const char* after;
};

// By target type 1 to 14; +6P reads as +2P, as the mission list has always shown it.
constexpr std::array<Wording, 14> kWording{{{"SCORE AT LEAST", "POINTS"},
                                            {"EXACTLY SCORE", "POINTS"},
                                            {"GOALS AT LEAST", "TIMES"},
                                            {"CLEAR GOALS AT LEAST", "TIMES"},
                                            {"HIT HOOP & GOALS", "TIMES"},
                                            {"GOALS MORE THAN", "COMBOS"},
                                            {"CLEAR GOALS MORE THAN", "COMBOS"},
                                            {"GET ANY BONUS", "TIMES"},
                                            {"COLLECT +2P BONUS", "TIMES"},
                                            {"COLLECT +4P BONUS", "TIMES"},
                                            {"COLLECT +2P BONUS", "TIMES"},
                                            {"COLLECT BALL BONUS", "TIMES"},
                                            {"COLLECT TIME BONUS", "TIMES"},
                                            {"FAILED SHOOT NOT MORE THAN", "TIMES"}}};

// Indexed by the SingleType value; the leading space separates the mode from the goal text before
// it.
constexpr std::array<const char*, 6> kModes{" IN CHALLENGE MODE",  " IN ARCADE MODE",     " IN TIME ATTACK MODE",
                                            " IN NOT MISS MODE",   " IN FREE THROW MODE", " IN THREE POINT MODE"};

// "True" or "False" in any case; anything else, or nothing, is false.
bool ReadFlag(const std::string& key) {
  std::string text = sv::Prefs::GetString(key, "false");
  // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
  // char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

void WriteFlag(const std::string& key, bool on) { sv::Prefs::SetString(key, on ? "True" : "False"); }

}  // namespace

bool TaskProfile::Finished() const { return ReadFlag("Mission_" + std::to_string(id)); }

void TaskProfile::SetFinished(bool finished) const { WriteFlag("Mission_" + std::to_string(id), finished); }

bool TaskProfile::GetBonus() const { return ReadFlag("Mission_GetBonus_" + std::to_string(id)); }

void TaskProfile::SetGetBonus(bool closed) const { WriteFlag("Mission_GetBonus_" + std::to_string(id), closed); }

// Each half is left out when its value is outside its table, so a mission with neither a known
// type nor a mode gives an empty string.
std::string TaskProfile::Describe() const {
  std::string text;
  const int type = static_cast<int>(targetType);
  if (type >= 1 && type <= static_cast<int>(kWording.size())) {
    // Types count from 1 and the table from 0: type 3 with target 5 takes entry 2 and reads as
    // GOALS AT LEAST 5 TIMES, with the number in colour.
    const Wording& w = kWording[static_cast<size_t>(type - 1)];
    text = std::string(w.before) + " <color=#c3ff55>" + std::to_string(target) + "</color> " + w.after;
  }
  const int mode = static_cast<int>(singleType);
  if (mode >= 0 && mode < static_cast<int>(kModes.size())) text += kModes[static_cast<size_t>(mode)];
  return text;
}

// Only taskID is cleared. The clone keeps id, so finishing or closing it also marks the original
// mission in the store.
TaskProfile TaskProfile::GetClone() const {
  TaskProfile clone = *this;
  clone.taskID = -1;
  return clone;
}

// Neither flag is tested here, so a second call pays again; the caller must check GetBonus first.
void TaskProfile::Collect() const {
  SetGetBonus(true);
  GlobalData* data = GlobalData::share.get();
  if (!data) return;
  if (bonusType == TaskBonusType::Coin) data->AddUserMoney(MoneyType::Coin, bonusCount);
  if (bonusType == TaskBonusType::Cash) data->AddUserMoney(MoneyType::Cash, bonusCount);
}

}  // namespace suite
