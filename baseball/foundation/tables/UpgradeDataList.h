#pragma once
#include <string>
#include <vector>

namespace baseball {

class RowReader;

// One coach upgrade.
struct UpgradeData {
  int id = 0;
  int type = 0;  // 0 attack, 1 defence
  std::string name;
  float addNum = 0;       // attribute "upgradeQuantity": the fraction added per level
  std::string shortInfo;  // attribute "shortDescription"
  std::string longInfo;   // attribute "description"

  void Read(const RowReader& row);
};

// The nine coach upgrades; upgrade id n (EUpgradeCategory + 1) is the row at position n − 1.
// The upgrades menu lists the rows; there are no lookups.
class UpgradeDataList {
 public:
  using Row = UpgradeData;
  static constexpr const char* Name = "TeamUpgradeDataList";
  static constexpr const char* RowName = "TeamUpgrade";
  static constexpr const char* IdColumn = "id";
  static constexpr int UpgradeCount = 9;
  static constexpr size_t MinRows = UpgradeCount;

  std::vector<UpgradeData> Upgrade;

  void SetRows(std::vector<UpgradeData> rows) { Upgrade = std::move(rows); }
};

}  // namespace baseball
