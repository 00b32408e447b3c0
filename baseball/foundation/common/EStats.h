#pragma once
#include <string>

namespace baseball {

// The statistics of players and teams. A statistic given as an EStats value is stored in a
// Stats map under the member's name (EStats::Walks under "Walks").
enum class EStats : int {
  GamesPlayed = 0,
  AtBats,
  Runs,
  Hits,
  HomeRuns,
  RBIs,
  StolenBases,
  TotalBases,
  BattingAverage,
  OnBasePercentage,
  SluggingPercentage,
  OnBasePlusSlugging,
  InningsPitched,
  Wins,
  Losses,
  CompleteGames,
  Shutouts,
  Saves,
  PitchingHitsAllowed,
  EarnedRuns,
  PitchingStrikeoutsPer9Innings,
  EarnedRunAverage,
  Whip,
  SacrificeFlies,
  SacrificeBunts,
  HitByPitches,
  Doubles,
  PitchingStrikeouts,
  Walks,
  OutsPitched,
  GamesStarted,
  PitchingWalks,
};

inline constexpr int EStatsCount = 32;

// The member's name; the number as text for a value outside the enumeration, so every value
// still names a stable key.
std::string ToString(EStats stat);

}  // namespace baseball
