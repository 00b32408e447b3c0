#pragma once
#include <array>
#include <string_view>

#include "baseball/foundation/tables/TableCell.h"
#include "baseball/foundation/tables/TaskStats.h"

namespace baseball {

// The three parameter texts of a task condition in a table row, with where they sit.
struct TaskParams {
  std::string_view table;
  int row;
  std::array<const Cell*, 3> cells;
  std::array<std::string_view, 3> names;
};

// The rules that read a task condition from a table row, shared by the level and the daily-task
// tables.
class TaskRule {
 public:
  // Which parameter gives statsNum depends on the task; the other two are filters, −1 when
  // absent. Tasks without parameters, and numbers outside the list, give all zeros.
  static TaskStats Condition(int task, const TaskParams& params);
  // How many times the condition must be met.
  static int Target(int task, const TaskParams& params);
};

}  // namespace baseball
