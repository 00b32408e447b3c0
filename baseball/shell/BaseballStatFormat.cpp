/*
 * Turns raw baseball counts into the texts and numbers shown for players and teams. A Counts
 * function hides where a count comes from, a team's Stats or a player's entry in a dictionary, so
 * each formula is written once for both. The public functions wrap their source in such a function
 * and pass it to a formula, or to Formatted, which picks the formula by stat. Divisions by zero
 * are caught before they happen, and the replacement value depends on the stat.
 */
#include "baseball/shell/BaseballStatFormat.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/save/DictionaryOfStats.h"
#include "baseball/foundation/save/MyStatsData.h"
#include "baseball/foundation/save/Stats.h"
#include "baseball/foundation/save/TeamData.h"

namespace baseball {
namespace {

// The counts of one player or one team.
using Counts = std::function<int(EStats)>;

constexpr std::string_view kThreeDecimals = "#.000";
// Stands in for a rate that would be infinite: runs or runners allowed without a single out.
constexpr float kNoOutsRate = 99.99f;

// The returned function holds a reference to the team's stats, so it must not outlive them; the
// callers here use it up within one expression.
Counts OfTeam(const Stats& team) {
  return [&team](EStats s) { return team.Get(s); };
}

// Also keeps references only. The extra counts are added count by count, so a rate is worked out
// from the summed figures and is not an average of two rates. A null extra adds nothing.
Counts OfPlayer(int id, const DictionaryOfStats& stats, const DictionaryOfStats* extra = nullptr) {
  return [id, &stats, extra](EStats s) { return stats.Get(id, s) + (extra ? extra->Get(id, s) : 0); };
}

// A zero denominator gives 0, so a player without at-bats reads as zero and not as NaN.
float Rate(int numerator, int denominator) {
  return denominator == 0 ? 0.0f : static_cast<float>(numerator) / static_cast<float>(denominator);
}

// Hits already counts every hit once, so a double adds one more base and a home run three more.
// Five hits with one double and one home run among them make 5 + 1 + 3 = 9.
int TotalBases(const Counts& c) {
  return c(EStats::Hits) + c(EStats::Doubles) + 3 * c(EStats::HomeRuns);
}

// Walks and hit-by-pitches stand on both sides of the fraction, sacrifice flies only below. 30
// hits and 10 walks in 90 at-bats give 40 / 100, or 0.4.
float OnBase(const Counts& c) {
  const int reached = c(EStats::Hits) + c(EStats::Walks) + c(EStats::HitByPitches);
  const int chances = c(EStats::AtBats) + c(EStats::Walks) + c(EStats::HitByPitches) +
                      c(EStats::SacrificeFlies);
  return Rate(reached, chances);
}

float Slugging(const Counts& c) { return Rate(TotalBases(c), c(EStats::AtBats)); }

std::string ThreeDecimals(float value) { return Utils::FormatNumber(value, kThreeDecimals); }

// Walks and hits per whole inning: one or two outs make no whole inning yet, and read 0.
std::string Whip(const Counts& c) {
  const int onBase = c(EStats::PitchingHitsAllowed) + c(EStats::PitchingWalks);
  const int outs = c(EStats::OutsPitched);
  float value = 0;
  if (outs <= 0) value = onBase != 0 ? kNoOutsRate : 0.0f;
  else value = Rate(onBase, outs / 3);
  return Utils::FormatNumber(value, "0.00");
}

// Works out the derived stats from their parts; a stat without a case of its own is printed as its
// stored count. A new derived stat therefore needs a case here, or its raw count is shown.
std::string Formatted(EStats stat, const Counts& c) {
  switch (stat) {
    case EStats::TotalBases: return std::to_string(TotalBases(c));
    case EStats::BattingAverage:
      return BaseballStatFormat::CalculateBattingAverage(c(EStats::Hits), c(EStats::AtBats));
    case EStats::OnBasePercentage: return ThreeDecimals(OnBase(c));
    case EStats::SluggingPercentage: return ThreeDecimals(Slugging(c));
    // The two rates are added before formatting, so the sum can differ in the last digit from the
    // sum of the two displayed values.
    case EStats::OnBasePlusSlugging: return ThreeDecimals(OnBase(c) + Slugging(c));
    case EStats::InningsPitched:
      return BaseballStatFormat::CalculateInningsPitched(c(EStats::OutsPitched));
    case EStats::PitchingStrikeoutsPer9Innings:
      return BaseballStatFormat::CalculateStrikeoutsPer9InningsPitched(
          c(EStats::PitchingStrikeouts), c(EStats::OutsPitched));
    case EStats::EarnedRunAverage:
      return BaseballStatFormat::CalculateEarnedRunAverage(c(EStats::EarnedRuns),
                                                           c(EStats::OutsPitched));
    case EStats::Whip: return Whip(c);
    default: return std::to_string(c(stat));
  }
}

}  // namespace

std::string BaseballStatFormat::CalculateTotalBasesForPlayer(int ID, const DictionaryOfStats& playerStatData) {
  return std::to_string(TotalBases(OfPlayer(ID, playerStatData)));
}

std::string BaseballStatFormat::CalculateTotalBasesForTeam(const Stats& teamStatData) {
  return std::to_string(TotalBases(OfTeam(teamStatData)));
}

std::string BaseballStatFormat::CalculateBattingAverage(int iHits, int iAtBats) {
  return ThreeDecimals(GetAverage(iHits, iAtBats));
}

float BaseballStatFormat::GetAverage(int iHits, int iAtBats) { return Rate(iHits, iAtBats); }

std::string BaseballStatFormat::CalculateOnBasePercentageForPlayer(
    int ID, const DictionaryOfStats& playerStatData, const DictionaryOfStats* playerStatsExtra) {
  return ThreeDecimals(OnBase(OfPlayer(ID, playerStatData, playerStatsExtra)));
}

std::string BaseballStatFormat::CalculateOnBasePercentageForTeam(const Stats& teamStatData) {
  return ThreeDecimals(OnBase(OfTeam(teamStatData)));
}

std::string BaseballStatFormat::CalculateSluggingPercentageForPlayer(
    int ID, const DictionaryOfStats& playerStatData, const DictionaryOfStats* playerStatsExtra) {
  return ThreeDecimals(Slugging(OfPlayer(ID, playerStatData, playerStatsExtra)));
}

std::string BaseballStatFormat::CalculateSluggingPercentageForTeam(const Stats& teamStatData) {
  return ThreeDecimals(Slugging(OfTeam(teamStatData)));
}

std::string BaseballStatFormat::CalculateOPSForPlayer(int ID, const DictionaryOfStats& playerStatData) {
  return Formatted(EStats::OnBasePlusSlugging, OfPlayer(ID, playerStatData));
}

std::string BaseballStatFormat::CalculateOPSForTeam(const Stats& teamStatData) {
  return Formatted(EStats::OnBasePlusSlugging, OfTeam(teamStatData));
}

std::string BaseballStatFormat::CalculateInningsPitched(int iOutsPitched) {
  // The digit after the point is the number of left-over outs, not tenths: 20 outs read "6.2", six
  // innings and two outs.
  return std::to_string(iOutsPitched / 3) + "." + std::to_string(iOutsPitched % 3);
}

std::string BaseballStatFormat::CalculateStrikeoutsPer9InningsPitched(int iStrikeouts, int iOutsPitched) {
  float value = 0;
  // Without outs the figure is a fixed 27.0 for one strikeout or more. Otherwise 27, the outs in
  // nine innings, scales the count: 8 strikeouts in 18 outs give 216 / 18 = 12.0.
  if (iOutsPitched == 0) value = iStrikeouts >= 1 ? 27.0f : 0.0f;
  else value = Rate(27 * iStrikeouts, iOutsPitched);
  return Utils::FormatNumber(value, "0.0");
}

std::string BaseballStatFormat::CalculateWhipForPlayer(int ID, const DictionaryOfStats& playerStatData) {
  return Whip(OfPlayer(ID, playerStatData));
}

std::string BaseballStatFormat::CalculateWhipForTeam(const Stats& teamStatData) {
  return Whip(OfTeam(teamStatData));
}

std::string BaseballStatFormat::CalculateEarnedRunAverage(int iEarnedRuns, int iOuts) {
  float value = 0;
  if (iOuts <= 0) value = iEarnedRuns >= 1 ? kNoOutsRate : 0.0f;
  else value = static_cast<float>(9 * iEarnedRuns) / (static_cast<float>(iOuts) / 3.0f);
  return Utils::FormatNumber(value, "0.00");
}

// The same rule as CalculateEarnedRunAverage, but it returns the unformatted number and accepts
// fractional runs and outs.
float BaseballStatFormat::GetEarnedRunAverageFromFloats(float fEarnedRuns, float fOuts) {
  const float innings = fOuts / 3;
  if (innings > 0) return fEarnedRuns * 9 / innings;
  return fEarnedRuns > 0 ? kNoOutsRate : 0.0f;
}

std::string BaseballStatFormat::GetFormattedPlayerStat(int ID, EStats stat,
                                                       const DictionaryOfStats& playerStatData) {
  return Formatted(stat, OfPlayer(ID, playerStatData));
}

std::string BaseballStatFormat::GetFormattedTeamStat(EStats stat, const Stats& teamStats) {
  return Formatted(stat, OfTeam(teamStats));
}

std::string BaseballStatFormat::GetFormattedTeamStat(int type, ETeamStats stat,
                                                     const MyStatsData& teamStats) {
  // The order fixes the meaning of type: 0 all games, 1 season, 2 cup, 3 quick games.
  const std::array<const std::vector<int>*, 4> kinds = {&teamStats.allGame, &teamStats.season,
                                                        &teamStats.cup, &teamStats.quickGame};
  if (type >= 0 && type < static_cast<int>(kinds.size())) {
    return MyStatsData::GetStatsByArry(*kinds[type], stat);
  }
  // Any other type falls back to the plain all-games entry. A negative stat becomes a huge index
  // through the cast, so it fails the bounds check and reads 0 like one past the end.
  const size_t index = static_cast<size_t>(stat);
  return std::to_string(index < teamStats.allGame.size() ? teamStats.allGame[index] : 0);
}

// Finds the best career count, starting from 0, so empty dictionaries give 0. With a team given,
// its players' figures from this game are added to their career figures: career counts of 40 and
// 39 with 2 more now for the second player give 41. The game must not be merged into the career
// dictionary yet, or it would be counted twice.
int BaseballStatFormat::GetHighestCareerStatForAnyPlayer(
    EStats stat, const DictionaryOfStats& dictionaryOfStatsPlayersAllTime,
    const TeamData* teamDataThisGame) {
  int best = 0;
  for (const auto& [player, stats] : dictionaryOfStatsPlayersAllTime.Items) {
    best = std::max(best, stats.Get(stat));
  }
  if (!teamDataThisGame) return best;
  for (const auto& [player, stats] : teamDataThisGame->PlayerStats.Items) {
    best = std::max(best, stats.Get(stat) + dictionaryOfStatsPlayersAllTime.Get(player, stat));
  }
  return best;
}

std::string BaseballStatFormat::GetStatAbbreviation(ETeamStats stats) {
  // Indexed by the enum's numeric value, so the titles must keep the order of ETeamStats; a value
  // outside the table reads "WIN".
  static const std::array<const char*, 5> titles = {"GP", "WON", "LOSE", "PCT", "CHAMPIONS"};
  const int index = static_cast<int>(stats);
  return index >= 0 && index < static_cast<int>(titles.size()) ? titles[index] : "WIN";
}

std::string BaseballStatFormat::GetStatAbbreviation(EStats stats) {
  // The order must follow EStats. "H" appears at positions 3 and 18, so an abbreviation alone does
  // not identify a stat.
  static const std::array<const char*, 23> titles = {
      "GP", "AB",  "R",  "H",  "HR", "RBI", "SB", "TB", "BA", "OBP",  "SLG", "OPS",
      "IP", "W",   "L",  "CG", "SHO", "SV", "H",  "ER", "SO/9", "ERA", "WHIP"};
  const int index = static_cast<int>(stats);
  return index >= 0 && index < static_cast<int>(titles.size()) ? titles[index] : "WIN";
}

}  // namespace baseball
