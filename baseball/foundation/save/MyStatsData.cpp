/*
 * Turns stored team counters into display text and lists the statistics to save. Losses and the
 * win rate are worked out from games and wins on each request, so they need no updating.
 */
#include "baseball/foundation/save/MyStatsData.h"

#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/common/Utils.h"

namespace baseball {
namespace {

// A counter past the end reads as 0, so a short array can still be shown.
int At(const std::vector<int>& counters, ETeamStats stat) {
  const size_t index = static_cast<size_t>(stat);
  return index < counters.size() ? counters[index] : 0;
}

}  // namespace

std::string MyStatsData::GetStatsByArry(const std::vector<int>& counters, ETeamStats stat) {
  const int games = At(counters, ETeamStats::GamesPlayed);
  const int wins = At(counters, ETeamStats::Wins);
  switch (stat) {
    case ETeamStats::PCT:
      // The test for 0 games avoids a division by zero; 3 wins in 4 games give 0.75.
      return Utils::FormatNumber(games == 0 ? 1.0f : static_cast<float>(wins) / games, "#.000");
    case ETeamStats::Losses:
      return std::to_string(games - wins);
    default:
      return std::to_string(At(counters, stat));
  }
}

const MemberList<MyStatsData>& MyStatsData::Members() {
  static const MemberList<MyStatsData> members = {
      SAVE_FIELD(MyStatsData, allGame),   SAVE_FIELD(MyStatsData, season),
      SAVE_FIELD(MyStatsData, cup),       SAVE_FIELD(MyStatsData, quickGame),
      SAVE_FIELD(MyStatsData, playerStats), SAVE_FIELD(MyStatsData, team)};
  return members;
}

}  // namespace baseball
