#pragma once
#include <string>

#include "baseball/foundation/common/EStats.h"
#include "baseball/foundation/common/ETeamStats.h"

namespace baseball {

class DictionaryOfStats;
class MyStatsData;
class Stats;
class TeamData;

// The texts of the career's statistics: the derived batting and pitching rates from the
// stored counts, the plain counts, the win-loss records per game kind and the column titles.
// Rates are single-precision, shown rounded half away from zero; a missing player or count
// reads 0.
class BaseballStatFormat {
 public:
  static std::string CalculateTotalBasesForPlayer(int ID, const DictionaryOfStats& playerStatData);
  static std::string CalculateTotalBasesForTeam(const Stats& teamStatData);
  // "#.000": .300, .000, 1.000; also the format of OBP and SLG.
  static std::string CalculateBattingAverage(int iHits, int iAtBats);
  static float GetAverage(int iHits, int iAtBats);
  // `playerStatsExtra`, when given, adds a second set of the same player's counts.
  static std::string CalculateOnBasePercentageForPlayer(int ID, const DictionaryOfStats& playerStatData,
                                                        const DictionaryOfStats* playerStatsExtra);
  static std::string CalculateOnBasePercentageForTeam(const Stats& teamStatData);
  static std::string CalculateSluggingPercentageForPlayer(int ID, const DictionaryOfStats& playerStatData,
                                                          const DictionaryOfStats* playerStatsExtra);
  static std::string CalculateSluggingPercentageForTeam(const Stats& teamStatData);
  static std::string CalculateOPSForPlayer(int ID, const DictionaryOfStats& playerStatData);
  static std::string CalculateOPSForTeam(const Stats& teamStatData);
  // Whole innings, a point, the outs of the inning under way: 10 outs are "3.1".
  static std::string CalculateInningsPitched(int iOutsPitched);
  static std::string CalculateStrikeoutsPer9InningsPitched(int iStrikeouts, int iOutsPitched);
  static std::string CalculateWhipForPlayer(int ID, const DictionaryOfStats& playerStatData);
  static std::string CalculateWhipForTeam(const Stats& teamStatData);
  static std::string CalculateEarnedRunAverage(int iEarnedRuns, int iOuts);
  static float GetEarnedRunAverageFromFloats(float fEarnedRuns, float fOuts);

  static std::string GetFormattedPlayerStat(int ID, EStats stat, const DictionaryOfStats& playerStatData);
  static std::string GetFormattedTeamStat(EStats stat, const Stats& teamStats);
  // A win-loss figure of game kind `type`: 0 all games, 1 season, 2 cup, 3 quick games.
  static std::string GetFormattedTeamStat(int type, ETeamStats stat, const MyStatsData& teamStats);

  // The best career value of `stat` over all players; with a game under way, a player's
  // value in it counts on top of his career value.
  static int GetHighestCareerStatForAnyPlayer(EStats stat,
                                              const DictionaryOfStats& dictionaryOfStatsPlayersAllTime,
                                              const TeamData* teamDataThisGame);

  // Column titles; "WIN" for a value outside the known ones.
  static std::string GetStatAbbreviation(ETeamStats stats);
  static std::string GetStatAbbreviation(EStats stats);
};

}  // namespace baseball
