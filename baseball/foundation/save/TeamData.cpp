/*
 * Works out the current pitcher's stamina bars from his points and his position in the tables, and
 * lists the members of the saved team record.
 */
#include "baseball/foundation/save/TeamData.h"

#include <algorithm>

#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/foundation/tables/DataTables.h"

namespace baseball {

int TeamData::GetPitcherVitality() const {
  const DataTables* tables = DataTables::Current();
  const PlayerData* pitcher = tables ? tables->GetPlayerByID(Pitcher) : nullptr;
  const bool starter = pitcher && pitcher->PlayerPosition == EPlayerPosition::Starter;
  // Negative stamina counts as 0. Multiplying before the integer division keeps precision: a
  // starter with 40 points gets 200 / 16 = 12, while dividing first would give 10. Without current
  // tables, or with an unknown pitcher, the divisor is 8, so the same 40 points give 25.
  return std::max(CurrentPitcherVitality, 0) * 5 / (starter ? 16 : 8);
}

const MemberList<TeamData>& TeamData::Members() {
  using T = TeamData;
  static const MemberList<T> members = {
      SAVE_FIELD(T, UserName),       SAVE_FIELD(T, Pitcher),
      SAVE_FIELD(T, CurrentPitcherVitality), SAVE_FIELD(T, pitchesNum),
      SAVE_FIELD(T, NextBatterSlot), SAVE_FIELD(T, BattingOrder),
      SAVE_FIELD(T, RosterData),     SAVE_FIELD(T, UsedPitchers),
      SAVE_FIELD(T, UsedSubs),       SAVE_FIELD(T, TeamStats),
      SAVE_FIELD(T, PlayerStats),    SAVE_FIELD(T, PotentialWinningPitcher),
      SAVE_FIELD(T, PotentialLosingPitcher), SAVE_FIELD(T, PotentialSavePitcher),
      SAVE_FIELD(T, CurrentPitcherInningsPitched), SAVE_FIELD(T, hitNum),
      SAVE_FIELD(T, errorNum)};
  return members;
}

}  // namespace baseball
