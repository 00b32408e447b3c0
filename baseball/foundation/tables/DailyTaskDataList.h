/*
 * Holds the daily task table, whose numeric columns stay as cells until a getter asks for them.
 * SetRows comes first; the getters then take a row position, and the private helpers gather what
 * the task rules need.
 */
#pragma once
#include <array>
#include <string>
#include <vector>

#include "baseball/foundation/tables/TableCell.h"
#include "baseball/foundation/tables/TaskStats.h"

namespace baseball {

class RowReader;
// A declaration is enough for a return type; code that calls Params needs the full definition.
struct TaskParams;

// The row at position n is daily task n.
struct DailyTaskDataListDailyTaskData {
  Cell id;
  std::string TaskName;
  std::string TaskDes;
  Cell TaskType;
  Cell TaskPara1;
  Cell TaskPara2;
  Cell TaskPara3;
  Cell RewardPackId;

  static constexpr const char* Table = "DailyTaskDataList";
  void Read(const RowReader& row);
};

class DailyTaskDataList {
 public:
  using Row = DailyTaskDataListDailyTaskData;
  static constexpr const char* Name = "DailyTaskDataList";
  static constexpr const char* RowName = "DailyTaskData";
  static constexpr const char* IdColumn = "id";

  std::vector<Row> DailyTaskData;

  void SetRows(std::vector<Row> rows) { DailyTaskData = std::move(rows); }

  // Refers into the stored row, so it must not be kept across SetRows.
  const std::string& GetName(int id) const;
  const std::string& GetInfo(int id) const;
  TaskStats GetDailyTask(int id) const;
  int GetTotalNumofTask(int id) const;

 private:
  int Task(int id) const;
  TaskParams Params(int id) const;
};

}  // namespace baseball
