/*
 * Turns a team's counters into display text. Most statistics are read straight from the counter
 * array, while the winning percentage and the losses are worked out from games and wins.
 */
#include "baseball/foundation/MyStatsData.h"

#include <cmath>
#include <cstdio>

#include "baseball/foundation/RecordCodec.h"

namespace baseball {
namespace {

int At(const std::vector<int>& counters, ETeamStats stat) {
  // The unsigned cast turns a negative value into a huge index, so the one comparison covers both
  // ends; a counter the array lacks counts as 0.
  const size_t index = static_cast<size_t>(stat);
  return index < counters.size() ? counters[index] : 0;
}

// "{0:#.000}": three decimals rounded half away from zero, no digit before the point below 1.
std::string ThreeDecimals(float x) {
  // Works in whole thousandths so that the carry comes out right: 2 wins in 3 games give 667 and
  // ".667", while 1.0 gives 1000 and "1.000".
  const long long thousandths = std::llround(std::fabs(static_cast<double>(x)) * 1000.0);
  const long long whole = thousandths / 1000;
  char fraction[8];
  std::snprintf(fraction, sizeof fraction, ".%03lld", thousandths % 1000);
  // A negative value that rounds to zero gets no sign.
  const std::string sign = x < 0 && thousandths != 0 ? "-" : "";
  return sign + (whole ? std::to_string(whole) : "") + fraction;
}

}  // namespace

std::string MyStatsData::GetStatsByArry(const std::vector<int>& counters, ETeamStats stat) {
  const int games = At(counters, ETeamStats::GamesPlayed);
  const int wins = At(counters, ETeamStats::Wins);
  switch (stat) {
    case ETeamStats::PCT:
      // A team without games shows 1.000, which also avoids dividing by zero.
      return ThreeDecimals(games == 0 ? 1.0f : static_cast<float>(wins) / games);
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
