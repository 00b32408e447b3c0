/*
 * Resets a cup's progress and lists its saved members.
 */
#include "baseball/foundation/save/MyCupData.h"

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

void MyCupData::Init() {
  roundNum = 0;
  // Rounds start at 0, so -1 matches no round. The opponents in rosterData are kept.
  resetNum = -1;
  resetTime = 0;
}

const MemberList<MyCupData>& MyCupData::Members() {
  static const MemberList<MyCupData> members = {
      SAVE_FIELD(MyCupData, rosterData), SAVE_FIELD(MyCupData, roundNum),
      SAVE_FIELD(MyCupData, resetNum), SAVE_FIELD(MyCupData, resetTime)};
  return members;
}

}  // namespace baseball
