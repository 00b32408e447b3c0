/*
 * Names the two members that make up a saved free-agent offer, in a list built once on the first
 * call.
 */
#include "baseball/foundation/save/FreeAgentData.h"

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

const MemberList<FreeAgentData>& FreeAgentData::Members() {
  static const MemberList<FreeAgentData> members = {SAVE_FIELD(FreeAgentData, nextUpdated),
                                                    SAVE_FIELD(FreeAgentData, PlayerIds)};
  return members;
}

}  // namespace baseball
