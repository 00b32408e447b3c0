/*
 * Moves the quick game difficulty on after a result by way of DifficultyStreak. The save text
 * carries difficulty but not continuousNum.
 */
#include "baseball/foundation/MyQuickData.h"

#include "baseball/foundation/DifficultyStreak.h"
#include "baseball/foundation/RecordCodec.h"

namespace baseball {

void MyQuickData::SetReslut(bool isVictory) {
  DifficultyStreak::Step(difficulty, continuousNum, isVictory);
}

const MemberList<MyQuickData>& MyQuickData::Members() {
  static const MemberList<MyQuickData> members = {SAVE_FIELD(MyQuickData, difficulty)};
  return members;
}

}  // namespace baseball
