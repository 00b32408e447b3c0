/*
 * Numbers the totals an achievement can track: sums for the user's team, team totals within a
 * single game, and career totals of one player.
 */
#pragma once

namespace baseball {

// What an achievement counts.
enum class EAchievements : int {
  TotalUserWins = 0,
  TotalUserGamesPlayed = 1,
  TotalUserTeamRunsScored = 2,
  TotalTeamHitsInAGame = 3,
  TotalTeamHRsInAGame = 4,
  TotalTeamRunsInAGame = 5,
  TotalTeamSBsInAGame = 6,
  TotalUserTeamSacrifices = 7,
  TotalUserTeamHitByPitches = 8,
  TotalUserTeamPitchingShutouts = 9,
  TotalTeamDoublesInAGame = 10,
  CareerHitsByAPlayer = 11,
  CareerHRsByAPlayer = 12,
  CareerRBIsByAPlayer = 13,
  CareerPitchingStrikeoutsByAPlayer = 14,
  CareerStolenBasesByAPlayer = 15,
  TotalUserTeamHits = 16,
  TotalUserTeamHomeRuns = 17,
  CareerDoublesByAPlayer = 18,
  TotalUserTeamStolenBases = 19,
  TotalUserTeamPitchingStrikeouts = 20,
};

// The values run from 0 to 20 without gaps, so a new kind must raise this count too.
constexpr int kAchievementKindCount = 21;

}  // namespace baseball
