/*
 * Turns a task number and its three parameter cells into a TaskStats and a target count. Condition
 * and Target each choose by task number which cell matters and read it through Required, so an
 * absent main parameter raises a TableError.
 */
#include "baseball/foundation/tables/TaskRule.h"

namespace baseball {
namespace {

bool Among(int task, std::initializer_list<ETask> tasks) {
  for (ETask t : tasks) {
    if (task == static_cast<int>(t)) return true;
  }
  return false;
}

int Required(const TaskParams& params, int k) {
  return TableCell::Int(*params.cells[k],
                        TableCell::Place{params.table, params.row, params.names[k]});
}

// Only absence gives −1; text that is present but not a number still raises.
int Optional(const TaskParams& params, int k) {
  return *params.cells[k] ? Required(params, k) : -1;
}

}  // namespace

TaskStats TaskRule::Condition(int task, const TaskParams& params) {
  TaskStats stats;
  stats.task = static_cast<ETask>(task);
  int main;
  if (Among(task, {ETask::Behavior, ETask::ScoresPerGame, ETask::Scores, ETask::ScoreInChallenge,
                   ETask::BehaviorIn2Strike, ETask::PitchesStrikeOut, ETask::HitStreakInChallenge,
                   ETask::BehaviorInFallOut, ETask::StrikeOutInBasesLoaded, ETask::WinGame,
                   ETask::ShutoutAndScores, ETask::SeasonRank, ETask::Draft, ETask::CupRound})) {
    main = 0;
  } else if (Among(task, {ETask::BehaviorGame, ETask::ScoresByBehavior})) {
    main = 1;
  } else {
    // The task field already holds the given number here; only the three numbers stay 0.
    return stats;
  }
  // With main = 1 the filter is 0: a ScoresByBehavior row holding 4, 2 and no third value gives
  // statsNum 2, num1 4 and num2 −1.
  int filter = 1 - main;  // the parameter that is not the main one among the first two
  stats.statsNum = Required(params, main);
  stats.num1 = Optional(params, filter);
  stats.num2 = Optional(params, 2);
  return stats;
}

int TaskRule::Target(int task, const TaskParams& params) {
  if (Among(task,
            {ETask::Behavior, ETask::Scores, ETask::BehaviorIn2Strike, ETask::BehaviorInFallOut,
             ETask::StrikeOutInBasesLoaded, ETask::WinGame, ETask::Draft})) {
    return Required(params, 0);
  }
  if (task == static_cast<int>(ETask::ScoresByBehavior)) return Required(params, 1);
  // ScoresPerGame, for example, has a main parameter in Condition, yet its target is 1.
  return 1;
}

}  // namespace baseball
