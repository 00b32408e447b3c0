#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "baseball/foundation/save/DictionaryOfStats.h"
#include "baseball/foundation/save/RWData.h"
#include "baseball/foundation/save/RosterData.h"
#include "baseball/foundation/save/Stats.h"

namespace baseball {

// One team within a game: its roster and batting order, the pitcher on the mound with his
// stamina and pitch count, the pitchers of record and the statistics of this game.
class TeamData : public RWData<TeamData> {
 public:
  std::optional<std::string> UserName;  // GlobeData::UserName marks the user's team
  int Pitcher = 0;
  int CurrentPitcherVitality = 0;  // stamina points left
  int pitchesNum = 0;
  int NextBatterSlot = 0;  // index into BattingOrder
  std::optional<std::vector<int>> BattingOrder;
  std::shared_ptr<::baseball::RosterData> RosterData;
  std::optional<std::vector<int>> UsedPitchers;  // absent while the starter pitches; 0 = free
  std::optional<std::vector<int>> UsedSubs;      // 0 = free
  Stats TeamStats;
  DictionaryOfStats PlayerStats;
  int PotentialWinningPitcher = 0;  // -1 none
  int PotentialLosingPitcher = 0;
  int PotentialSavePitcher = 0;
  int CurrentPitcherInningsPitched = 0;  // half innings completed by the current pitcher
  int hitNum = 0;
  int errorNum = 0;

  // The current pitcher's stamina in bars: a starter's points x 5 / 16, anyone else's / 8.
  int GetPitcherVitality() const;

  static const MemberList<TeamData>& Members();
};

}  // namespace baseball
