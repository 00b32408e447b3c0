/*
 * Lists the reward's three fields for the record codec, which writes them as type, id, then num.
 */
#include "baseball/foundation/tables/RewardData.h"

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

const MemberList<RewardData>& RewardData::Members() {
  static const MemberList<RewardData> members = {
      SAVE_FIELD(RewardData, type), SAVE_FIELD(RewardData, id), SAVE_FIELD(RewardData, num)};
  return members;
}

}  // namespace baseball
