/*
 * Maps a statistic to the text used as its key. The lookup goes by position in a fixed name table
 * and falls back to the number.
 */
#include "baseball/foundation/common/EStats.h"

#include <array>
#include <string_view>

namespace baseball {
namespace {

// Each name sits at its member's value, from GamesPlayed at 0 to PitchingWalks at 31, so a
// reordering here would change keys.
constexpr std::array<std::string_view, EStatsCount> kNames = {
    "GamesPlayed",      "AtBats",
    "Runs",             "Hits",
    "HomeRuns",         "RBIs",
    "StolenBases",      "TotalBases",
    "BattingAverage",   "OnBasePercentage",
    "SluggingPercentage", "OnBasePlusSlugging",
    "InningsPitched",   "Wins",
    "Losses",           "CompleteGames",
    "Shutouts",         "Saves",
    "PitchingHitsAllowed", "EarnedRuns",
    "PitchingStrikeoutsPer9Innings", "EarnedRunAverage",
    "Whip",             "SacrificeFlies",
    "SacrificeBunts",   "HitByPitches",
    "Doubles",          "PitchingStrikeouts",
    "Walks",            "OutsPitched",
    "GamesStarted",     "PitchingWalks",
};

}  // namespace

std::string ToString(EStats stat) {
  const int index = static_cast<int>(stat);
  // Both ends are tested because the index is signed; -1 yields the text "-1".
  if (index >= 0 && index < EStatsCount) return std::string(kNames[index]);
  return std::to_string(index);
}

}  // namespace baseball
