/*
 * Lists the two achievement fields that go to and from the save text, in their written order.
 */
#include "baseball/foundation/MyAchievementData.h"

#include "baseball/foundation/RecordCodec.h"

namespace baseball {

const MemberList<MyAchievementData>& MyAchievementData::Members() {
  static const MemberList<MyAchievementData> members = {
      SAVE_FIELD(MyAchievementData, lockNum), SAVE_FIELD(MyAchievementData, collcetNum)};
  return members;
}

}  // namespace baseball
