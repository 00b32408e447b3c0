/*
 * Passes each quick-game result, with the difficulty and its streak, to DifficultyStreak::Step,
 * and lists difficulty as the one field to save.
 */
#include "baseball/foundation/save/MyQuickData.h"

#include "baseball/foundation/save/DifficultyStreak.h"
#include "baseball/foundation/save/RecordCodec.h"

namespace baseball {

void MyQuickData::SetReslut(bool isVictory) {
  DifficultyStreak::Step(difficulty, continuousNum, isVictory);
}

const MemberList<MyQuickData>& MyQuickData::Members() {
  static const MemberList<MyQuickData> members = {SAVE_FIELD(MyQuickData, difficulty)};
  return members;
}

}  // namespace baseball
