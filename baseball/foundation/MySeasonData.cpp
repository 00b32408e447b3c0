/*
 * Lists the season's fields in the order the save text carries them. Reading goes by name, so a
 * field absent from the text keeps its value, and renaming a member also changes the name looked
 * up in stored saves.
 */
#include "baseball/foundation/MySeasonData.h"

#include "baseball/foundation/RecordCodec.h"

namespace baseball {

const MemberList<MySeasonData>& MySeasonData::Members() {
  using S = MySeasonData;
  static const MemberList<S> members = {
      SAVE_FIELD(S, rosterData),       SAVE_FIELD(S, gameNum),          SAVE_FIELD(S, schedule),
      SAVE_FIELD(S, districtNum),      SAVE_FIELD(S, hashNum),          SAVE_FIELD(S, victory),
      SAVE_FIELD(S, finalNum),         SAVE_FIELD(S, finalFirstOrder),  SAVE_FIELD(S, finalSecondOrder),
      SAVE_FIELD(S, finalThirdOrder),  SAVE_FIELD(S, regularRank),      SAVE_FIELD(S, finalVictory),
      SAVE_FIELD(S, finalLose),        SAVE_FIELD(S, finalOrder),       SAVE_FIELD(S, resetGameNum),
      SAVE_FIELD(S, resetTime),        SAVE_FIELD(S, type)};
  return members;
}

}  // namespace baseball
