/*
 * Lists the eleven tutorial fields that are saved with the career.
 */
#include "baseball/foundation/save/MyTutorials.h"

#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

const MemberList<MyTutorials>& MyTutorials::Members() {
  // Built on the first call and shared by later ones. A new tutorial field has to be added here as
  // well as in the class, or it will not be saved.
  static const MemberList<MyTutorials> members = {
      SAVE_FIELD(MyTutorials, firstMain),          SAVE_FIELD(MyTutorials, firstPlay),
      SAVE_FIELD(MyTutorials, firstSeasonPlay),    SAVE_FIELD(MyTutorials, firstHeatWrapReady),
      SAVE_FIELD(MyTutorials, firstSeasonKick),    SAVE_FIELD(MyTutorials, firstCupKick),
      SAVE_FIELD(MyTutorials, firstChallengeKick), SAVE_FIELD(MyTutorials, firstDailyTaskMain),
      SAVE_FIELD(MyTutorials, firstFieldMain),     SAVE_FIELD(MyTutorials, firstStatsMain),
      SAVE_FIELD(MyTutorials, firstDraftMain)};
  return members;
}

}  // namespace baseball
