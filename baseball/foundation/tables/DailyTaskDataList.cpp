/*
 * Reads the daily task rows and answers for one task by its position. Names and descriptions come
 * straight from the row; the condition and the target are worked out by TaskRule from the task
 * type and its three parameters.
 */
#include "baseball/foundation/tables/DailyTaskDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"
#include "baseball/foundation/tables/TaskRule.h"

namespace baseball {

void DailyTaskDataListDailyTaskData::Read(const RowReader& row) {
  using namespace ranges;
  row.IntText("id", id, kId, RowReader::Presence::Required);
  row.Text("TaskName", TaskName);
  row.Text("TaskDes", TaskDes);
  // Required like the id, since both the condition and the target depend on the type.
  row.IntText("TaskType", TaskType, kKind, RowReader::Presence::Required);
  row.IntText("TaskPara1", TaskPara1, kAmount);
  row.IntText("TaskPara2", TaskPara2, kAmount);
  row.IntText("TaskPara3", TaskPara3, kAmount);
  row.IntText("RewardPackId", RewardPackId, kLevel);
}

const std::string& DailyTaskDataList::GetName(int id) const {
  return TableCell::RowAt(DailyTaskData, id).TaskName;
}

const std::string& DailyTaskDataList::GetInfo(int id) const {
  return TableCell::RowAt(DailyTaskData, id).TaskDes;
}

TaskStats DailyTaskDataList::GetDailyTask(int id) const {
  return TaskRule::Condition(Task(id), Params(id));
}

int DailyTaskDataList::GetTotalNumofTask(int id) const {
  return TaskRule::Target(Task(id), Params(id));
}

int DailyTaskDataList::Task(int id) const {
  return TableCell::Int(DailyTaskData, id, &Row::TaskType, "TaskType");
}

TaskParams DailyTaskDataList::Params(int id) const {
  const Row& row = TableCell::RowAt(DailyTaskData, id);
  // Passes the addresses of the row's cells, so the result must not outlive the rows. Cells and
  // column names must keep the same order, as they are paired by position.
  return TaskParams{Name,
                    id,
                    {&row.TaskPara1, &row.TaskPara2, &row.TaskPara3},
                    {"TaskPara1", "TaskPara2", "TaskPara3"}};
}

}  // namespace baseball
