#pragma once
#include <vector>

namespace baseball {

class RowReader;

// The cost of raising a coach upgrade to one level.
struct UpgradeCostData {
  int level = 0;  // attribute "lvl"
  int money = 0;  // attribute "costCoin"
  int gem = 0;    // attribute "costGem"

  static constexpr const char* Table = "TeamUpgradeCostDataList";
  void Read(const RowReader& row);
};

// The row at position k is the cost of reaching level k; callers pass the level to reach, so
// position 0 is never read.
class UpgradeCostDataList {
 public:
  using Row = UpgradeCostData;
  static constexpr const char* Name = "TeamUpgradeCostDataList";
  static constexpr const char* RowName = "TeamUpgradeCostData";
  static constexpr const char* IdColumn = "lvl";

  std::vector<UpgradeCostData> UpgradeCost;

  void SetRows(std::vector<UpgradeCostData> rows) { UpgradeCost = std::move(rows); }

  int GetMoney(int num) const;
  int GetGem(int num) const;
};

}  // namespace baseball
