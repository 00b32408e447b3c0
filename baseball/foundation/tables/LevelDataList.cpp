/*
 * Answers what a user level demands and what it pays. Read range-checks the number columns but
 * keeps them as cells, and the lookups parse them on demand, with the level as the row position.
 * GetLevelUp and GetTotalNumofLevelUp fetch a condition's task kind through Task and its
 * parameters through Params, then let TaskRule evaluate them. SetRows has to fill LevelData before
 * a lookup.
 */
#include "baseball/foundation/tables/LevelDataList.h"

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"
#include "baseball/foundation/tables/TaskRule.h"

namespace baseball {
namespace {

struct ConditionColumns {
  const char* des;
  const char* task;
  std::array<const char*, 3> para;
};

// Entry n belongs to condition[n] of a row, so the order and length here must match that array;
// Read, Task and Params all index it that way.
constexpr std::array<ConditionColumns, 3> kConditionColumns{{
    {"upgradeCon1Des", "upgradeCon1", {"con1Para1", "con1Para2", "con1Para3"}},
    {"upgradeCon2Des", "upgradeCon2", {"con2Para1", "con2Para2", "con2Para3"}},
    {"upgradeCon3Des", "upgradeCon3", {"con3Para1", "con3Para2", "con3Para3"}},
}};

// Condition 1 for 0 (or num 1), 2 for 1 (or num 2), 3 for anything else.
int ConditionIndex(int zeroBased) { return zeroBased == 0 || zeroBased == 1 ? zeroBased : 2; }

}  // namespace

void LevelDataListLevelData::Read(const RowReader& row) {
  using namespace ranges;
  row.IntText("id", id, kId, RowReader::Presence::Required);
  row.IntText("level", level, kLevel);
  for (size_t n = 0; n < condition.size(); ++n) {
    const ConditionColumns& columns = kConditionColumns[n];
    row.Text(columns.des, condition[n].des);
    row.IntText(columns.task, condition[n].task, kKind);
    for (size_t k = 0; k < 3; ++k) row.IntText(columns.para[k], condition[n].para[k], kAmount);
  }
  row.Text("reward1", reward1);
  row.IntText("reward1Type", reward1Type, kKind);
  row.IntText("reward1ID", reward1ID, kId);
  row.IntText("reward1Count", reward1Count, kAmount);
}

// The condition index counts from 0 and is used as it comes, so callers keep it within 0 to 2. The
// cells are passed by address, so the result is meant for use before SetRows replaces the rows.
TaskParams LevelDataList::Params(int level, int condition) const {
  const Row& row = TableCell::RowAt(LevelData, level);
  const LevelCondition& c = row.condition[condition];
  const ConditionColumns& columns = kConditionColumns[condition];
  return TaskParams{Name,
                    level,
                    {&c.para[0], &c.para[1], &c.para[2]},
                    {columns.para[0], columns.para[1], columns.para[2]}};
}

int LevelDataList::Task(int level, int condition) const {
  const Cell& task = TableCell::RowAt(LevelData, level).condition[condition].task;
  return TableCell::Int(task, TableCell::Place{Name, level, kConditionColumns[condition].task});
}

std::optional<std::array<TaskStats, 3>> LevelDataList::GetLevelUp(int level) const {
  // Returns before a row is touched, so this lookup needs no row from MaxLevel on.
  if (level >= GlobeData::MaxLevel) return std::nullopt;
  std::array<TaskStats, 3> stats;
  for (int n = 0; n < 3; ++n) {
    stats[n] = TaskRule::Condition(Task(level, n), Params(level, n));
  }
  return stats;
}

const std::string& LevelDataList::GetInfo(int level, int num) const {
  // With num counted from 1, num 2 reads condition[1], while num 0 becomes -1 and falls to
  // condition[2]. The returned reference points into the row and ends when the rows are replaced.
  return TableCell::RowAt(LevelData, level).condition[ConditionIndex(num - 1)].des;
}

int LevelDataList::GetType(int level) const {
  // No fallback value is given here, unlike the two lookups below, which pass 0 for an absent
  // cell.
  return TableCell::Int(LevelData, level, &Row::reward1Type, "reward1Type");
}

int LevelDataList::GetId(int level) const {
  return TableCell::IntOr(LevelData, level, &Row::reward1ID, "reward1ID", 0);
}

int LevelDataList::GetNum(int level) const {
  return TableCell::IntOr(LevelData, level, &Row::reward1Count, "reward1Count", 0);
}

int LevelDataList::GetTotalNumofLevelUp(int level, int id) const {
  // Here id counts from 0, unlike num in GetInfo: id 1 selects the second condition, num 1 the
  // first.
  int n = ConditionIndex(id);
  return TaskRule::Target(Task(level, n), Params(level, n));
}

}  // namespace baseball
