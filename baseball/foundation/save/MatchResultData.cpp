/*
 * Builds the member list of a match result once, on the first call, and hands the same list to
 * each later caller.
 */
#include "baseball/foundation/save/MatchResultData.h"

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

const MemberList<MatchResultData>& MatchResultData::Members() {
  static const MemberList<MatchResultData> members = {
      SAVE_FIELD(MatchResultData, type),    SAVE_FIELD(MatchResultData, rank),
      SAVE_FIELD(MatchResultData, winNum),  SAVE_FIELD(MatchResultData, isFinal),
      SAVE_FIELD(MatchResultData, isShort)};
  return members;
}

}  // namespace baseball
