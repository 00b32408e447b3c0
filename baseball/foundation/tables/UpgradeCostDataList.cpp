#include "baseball/foundation/tables/UpgradeCostDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

void UpgradeCostData::Read(const RowReader& row) {
  row.Int("lvl", level);
  row.Int("costCoin", money);
  row.Int("costGem", gem);
}

int UpgradeCostDataList::GetMoney(int num) const {
  return TableCell::RowAt(UpgradeCost, num).money;
}

int UpgradeCostDataList::GetGem(int num) const { return TableCell::RowAt(UpgradeCost, num).gem; }

}  // namespace baseball
