/*
 * Lists the level and daily task fields for the save codec. The arrays start with TaskCount places
 * and a shorter array in the text does not shrink them, so indexes 0 to 2 stay valid.
 */
#include "baseball/foundation/MyLevelDataAndDailyTask.h"

#include "baseball/foundation/RecordCodec.h"

namespace baseball {

const MemberList<MyLevelDataAndDailyTask>& MyLevelDataAndDailyTask::Members() {
  using L = MyLevelDataAndDailyTask;
  static const MemberList<L> members = {
      SAVE_FIELD(L, levelNum),      SAVE_FIELD(L, flagLevelTask), SAVE_FIELD(L, numLevelTask),
      SAVE_FIELD(L, flagDailyTask), SAVE_FIELD(L, flagCollect),   SAVE_FIELD(L, numDailyTask),
      SAVE_FIELD(L, dailyTaskID),   SAVE_FIELD(L, rewardDailyTask), SAVE_FIELD(L, updateTime)};
  return members;
}

}  // namespace baseball
