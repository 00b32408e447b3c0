/*
 * Starts and stops the replays of the ball and keeper recorders together. Each recorder is checked
 * on its own, so one that is absent does not hold back the other.
 */
#include "sports/soccer/RecordDebug.h"

#include "sports/soccer/GoalKeeperRecord.h"
#include "sports/soccer/ShootRecord.h"

namespace soccer {

void RecordDebug::OnClick_Replay() {
  if (ShootRecord::share) ShootRecord::share->Replay();
  if (GoalKeeperRecord::share) GoalKeeperRecord::share->Replay();
}

void RecordDebug::OnClick_Stop() {
  // The ball's replay is stopped through its flag, the keeper's through a call.
  if (ShootRecord::share) ShootRecord::share->shouldReplay = false;
  if (GoalKeeperRecord::share) GoalKeeperRecord::share->StopReplay();
}

const sv::MethodTable& RecordDebug::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<RecordDebug>()
                                           .Add("OnClick_Replay", &RecordDebug::OnClick_Replay)
                                           .Add("OnClick_Stop", &RecordDebug::OnClick_Stop);
  return table;
}

}  // namespace soccer
