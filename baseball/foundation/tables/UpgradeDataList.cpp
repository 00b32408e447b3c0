/*
 * Loads the coach upgrades with their type, texts and bonus per level.
 */
#include "baseball/foundation/tables/UpgradeDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

void UpgradeData::Read(const RowReader& row) {
  using namespace ranges;
  row.Int("id", id, kId);
  row.Int("type", type, kKind);
  row.Text("name", name);
  // The range is −1 to 1, so five percent must be written 0.05.
  row.Float("upgradeQuantity", addNum, kChange);
  row.Text("shortDescription", shortInfo);
  row.Text("description", longInfo);
}

}  // namespace baseball
