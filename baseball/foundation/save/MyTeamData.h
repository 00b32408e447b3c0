#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "baseball/foundation/save/DraftTypeData.h"
#include "baseball/foundation/common/ERosterPositionType.h"
#include "baseball/foundation/save/FreeAgentData.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/save/MatchResultData.h"
#include "baseball/foundation/save/MyAchievementData.h"
#include "baseball/foundation/save/MyAdsData.h"
#include "baseball/foundation/save/MyCupData.h"
#include "baseball/foundation/save/MyLevelDataAndDailyTask.h"
#include "baseball/foundation/save/MyQuickData.h"
#include "baseball/foundation/save/MySeasonData.h"
#include "baseball/foundation/save/MyStatsData.h"
#include "baseball/foundation/save/MyTutorials.h"
#include "baseball/foundation/save/PitchingRotationData.h"
#include "baseball/foundation/save/RWData.h"
#include "baseball/foundation/tables/RewardData.h"
#include "baseball/foundation/save/RosterData.h"
#include "baseball/foundation/save/StadiumData.h"

namespace baseball {

// The career: currencies, items, draft picks, the roster and the owned players without a slot,
// pitcher rest, owned uniforms and bats, season, cup, quick-game level, user level and tasks,
// achievements, statistics, unlocks and tutorials. Saved under "MyTeamData".
//
// Records held through a shared_ptr may be absent (null in the text); the others always exist.
class MyTeamData : public RWData<MyTeamData> {
 public:
  static inline const std::string prefsKey = "MyTeamData";
  int money = 0;
  int gem = 0;
  int InningsPlayed = 0;
  int uniform = 1;  // equipped uniform id
  int bat = 1;      // equipped bat id
  int autoPlayNum = 0;
  int energyNum = 0;
  int iceWrapNum = 0;
  std::vector<int> draftNum = std::vector<int>(4);  // free picks per pack, index = pack id - 1
  bool isFirst = false;                             // the first-play set-up has run
  int64_t firstTime = 0;
  int dailyBonusId = 0;
  std::shared_ptr<RosterData> rosterData;
  std::vector<int> inactiveBatter;
  std::vector<int> inactivePitcher;
  PitchingRotationData rotationData;
  std::vector<bool> uniformItem = std::vector<bool>(GlobeData::ClothNum + 1);  // index = id
  std::vector<bool> batItem = std::vector<bool>(GlobeData::BatNum + 1);
  MyQuickData quickData;
  std::shared_ptr<MySeasonData> seasonData;
  int seasonYears = 2015;
  int seasonDiffNum = 1;
  MyLevelDataAndDailyTask levelDataAndDailyTask;
  MyAchievementData achievementData;
  MyStatsData statsData;
  std::shared_ptr<MyCupData> cupData;
  int cupDiffNum = 1;
  int cupContinuousNum = 0;
  std::shared_ptr<RewardData> cupReward;
  int64_t cupUpdateTime = 0;
  DraftTypeData draftTypeData;
  std::shared_ptr<FreeAgentData> freeAgentData;
  std::shared_ptr<MatchResultData> matchResult;
  std::shared_ptr<StadiumData> stadiumData;
  bool unlockSeason = false;
  bool unlockDailyTask = false;
  bool unlockCup = false;
  bool unlockBatterChallenge = false;
  bool unlockField = false;
  int coachLevel = 0;
  int ChallengeRecrod = 0;
  MyTutorials tutorialsData;
  bool showTrade = false;
  MyAdsData adsData;

  // Appends the id to inactiveBatter when the batter table holds it, else to inactivePitcher
  // (no duplicate check: the caller adds a player once).
  void AddInactivePlayer(int playerId);
  // Removes the first occurrence from the list of the player's kind.
  void RemoveInactivePlayer(int playerId);
  bool IsPlayerInactive(int playerId) const;
  // Sum of the star ratings of every inactive player.
  int GetInactivePlayerStar() const;
  // Places a newly acquired player on the roster; false when nothing moved or there is none.
  bool AddNewlyAcquiredPlayerToTeam(int playerId, ERosterPositionType& newSlot);
  // Moves cupDiffNum by the two-in-a-row rule.
  void SetCupReslut(bool isChampion);
  // Forgets the career statistics of inactive players who played too little: batters with
  // 2 x games < the team's games, pitchers with 12 x games < them. True when any were removed.
  bool UpdateStatsToRemoveOldPlayers();

  static const MemberList<MyTeamData>& Members();
};

}  // namespace baseball
