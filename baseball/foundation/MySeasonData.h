#pragma once
#include <memory>
#include <vector>

#include "baseball/foundation/RecordMembers.h"
#include "baseball/foundation/RosterData.h"
#include "baseball/foundation/SeasonType.h"

namespace baseball {

// The running season: the seventeen computer teams, the user's schedule, the standings and the
// play-off rounds. Team 0 is the user; team k's roster is rosterData[k - 1].
class MySeasonData {
 public:
  std::vector<std::shared_ptr<RosterData>> rosterData;
  int gameNum = 0;
  std::vector<int> schedule;  // opponent slot per regular game, + 18 when the user is away
  std::vector<int> districtNum;
  std::vector<int> hashNum;
  std::vector<int> victory;
  int finalNum = 0;
  std::vector<int> finalFirstOrder;
  std::vector<int> finalSecondOrder;
  std::vector<int> finalThirdOrder;
  std::vector<std::vector<int>> regularRank;
  std::vector<int> finalVictory;
  std::vector<int> finalLose;
  std::vector<int> finalOrder;
  int resetGameNum = 0;
  int resetTime = 0;
  SeasonType type = SeasonType::LONG;

  static const MemberList<MySeasonData>& Members();
};

}  // namespace baseball
