/*
 * Supplies the list of scoreboard members that make up the saved record, the earned-run shadow
 * state included, so a resumed game keeps both sets of outs and runners.
 */
#include "baseball/foundation/save/ScoreboardData.h"

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

const MemberList<ScoreboardData>& ScoreboardData::Members() {
  using S = ScoreboardData;
  // Built on the first call and shared afterwards; callers get a reference to this one list.
  static const MemberList<S> members = {
      SAVE_FIELD(S, Strikes),         SAVE_FIELD(S, Balls),
      SAVE_FIELD(S, Inning),          SAVE_FIELD(S, Outs),
      SAVE_FIELD(S, PlayerOnFirst),   SAVE_FIELD(S, PlayerOnSecond),
      SAVE_FIELD(S, PlayerOnThird),   SAVE_FIELD(S, HomeTeamScore),
      SAVE_FIELD(S, VisitingTeamScore), SAVE_FIELD(S, EarnedRunOuts),
      SAVE_FIELD(S, EarnedRunPlayerOnFirst), SAVE_FIELD(S, EarnedRunPlayerOnSecond),
      SAVE_FIELD(S, EarnedRunPlayerOnThird), SAVE_FIELD(S, InningHalf)};
  return members;
}

}  // namespace baseball
