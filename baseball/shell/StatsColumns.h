#pragma once
#include <array>
#include <string>

#include "baseball/foundation/common/EStats.h"

namespace baseball {

// The twelve columns of the batting and of the pitching statistics, shared by the player
// tables and the club list.
struct StatsColumns {
  static constexpr int kCount = 12;
  using List = std::array<EStats, kCount>;
  static constexpr List kBatting = {
      EStats::GamesPlayed, EStats::AtBats, EStats::Runs,       EStats::Hits,
      EStats::HomeRuns,    EStats::RBIs,   EStats::StolenBases, EStats::TotalBases,
      EStats::BattingAverage, EStats::OnBasePercentage, EStats::SluggingPercentage,
      EStats::OnBasePlusSlugging};
  static constexpr List kPitching = {
      EStats::GamesPlayed,   EStats::InningsPitched, EStats::Wins,     EStats::Losses,
      EStats::CompleteGames, EStats::Shutouts,       EStats::Saves,    EStats::PitchingHitsAllowed,
      EStats::EarnedRuns,    EStats::PitchingStrikeoutsPer9Innings, EStats::EarnedRunAverage,
      EStats::Whip};
};

}  // namespace baseball
