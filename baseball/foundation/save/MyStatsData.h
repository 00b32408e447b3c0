#pragma once
#include <string>
#include <vector>

#include "baseball/foundation/save/DictionaryOfStats.h"
#include "baseball/foundation/common/ETeamStats.h"
#include "baseball/foundation/common/RecordMembers.h"
#include "baseball/foundation/save/Stats.h"

namespace baseball {

// The career's statistics: team counters per match kind (indexed by ETeamStats; only
// GamesPlayed, Wins and Champions are stored), per-player and team statistics.
class MyStatsData {
 public:
  std::vector<int> allGame = std::vector<int>(5);
  std::vector<int> season = std::vector<int>(5);
  std::vector<int> cup = std::vector<int>(5);
  std::vector<int> quickGame = std::vector<int>(5);
  DictionaryOfStats playerStats;
  Stats team;

  // The display text of one counter: PCT as "{0:#.000}" of wins / games (1 with no games),
  // Losses as games - wins, any other the stored count.
  static std::string GetStatsByArry(const std::vector<int>& counters, ETeamStats stat);

  static const MemberList<MyStatsData>& Members();
};

}  // namespace baseball
