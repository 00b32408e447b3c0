/*
 * Loads the coach upgrade costs and returns the money or gem price of a level.
 */
#include "baseball/foundation/tables/UpgradeCostDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableCell.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

void UpgradeCostData::Read(const RowReader& row) {
  using namespace ranges;
  row.Int("lvl", level, kLevel);
  row.Int("costCoin", money, kAmount);
  row.Int("costGem", gem, kAmount);
}

// No 1 is subtracted here: level 3 reads position 3, the fourth row.
int UpgradeCostDataList::GetMoney(int num) const {
  return TableCell::RowAt(UpgradeCost, num).money;
}

int UpgradeCostDataList::GetGem(int num) const { return TableCell::RowAt(UpgradeCost, num).gem; }

}  // namespace baseball
