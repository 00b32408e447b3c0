#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "baseball/foundation/tables/TableCell.h"
#include "baseball/foundation/tables/TaskStats.h"

namespace baseball {

class RowReader;
struct TaskParams;

// One condition of a level row: its description, task kind and three parameters, from the
// attributes upgradeCon<n>Des, upgradeCon<n>, con<n>Para1 .. con<n>Para3.
struct LevelCondition {
  std::string des;
  Cell task;
  std::array<Cell, 3> para;
};

// The row at position n serves user level n.
struct LevelDataListLevelData {
  Cell id;
  Cell level;
  std::array<LevelCondition, 3> condition;
  std::string reward1;
  Cell reward1Type;
  Cell reward1ID;
  Cell reward1Count;

  static constexpr const char* Table = "LevelDataList";
  void Read(const RowReader& row);
};

// What the user must do to reach the next level, and the reward for it.
class LevelDataList {
 public:
  using Row = LevelDataListLevelData;
  static constexpr const char* Name = "LevelDataList";
  static constexpr const char* RowName = "LevelData";
  static constexpr const char* IdColumn = "id";

  std::vector<Row> LevelData;

  void SetRows(std::vector<Row> rows) { LevelData = std::move(rows); }

  // The three conditions of the level, or none from the highest level on.
  std::optional<std::array<TaskStats, 3>> GetLevelUp(int level) const;
  // The description of condition 1, 2, or 3 for any other num.
  const std::string& GetInfo(int level, int num) const;
  int GetType(int level) const;
  int GetId(int level) const;   // 0 when the row has no reward1ID
  int GetNum(int level) const;  // 0 when the row has no reward1Count
  // The target count of condition id + 1 (id 0, 1, any other value condition 3).
  int GetTotalNumofLevelUp(int level, int id) const;

 private:
  int Task(int level, int condition) const;
  TaskParams Params(int level, int condition) const;
};

}  // namespace baseball
