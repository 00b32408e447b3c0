#pragma once
#include "baseball/foundation/common/EInningHalf.h"
#include "baseball/foundation/common/RecordMembers.h"

namespace baseball {

// The count, outs, runners (player ids, -1 on an empty base), score and inning half of a game,
// with the shadow outs and runners of the earned-run bookkeeping.
class ScoreboardData {
 public:
  int Strikes = 0;
  int Balls = 0;
  int Inning = 0;  // 1-based once the game is created
  int Outs = 0;
  int PlayerOnFirst = 0;
  int PlayerOnSecond = 0;
  int PlayerOnThird = 0;
  int HomeTeamScore = 0;
  int VisitingTeamScore = 0;
  int EarnedRunOuts = 0;
  int EarnedRunPlayerOnFirst = 0;
  int EarnedRunPlayerOnSecond = 0;
  int EarnedRunPlayerOnThird = 0;
  EInningHalf InningHalf = EInningHalf::Top;

  static const MemberList<ScoreboardData>& Members();
};

}  // namespace baseball
