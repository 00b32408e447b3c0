#include "baseball/foundation/tables/UpgradeDataList.h"

#include "baseball/foundation/tables/RowReader.h"

namespace baseball {

void UpgradeData::Read(const RowReader& row) {
  row.Int("id", id);
  row.Int("type", type);
  row.Text("name", name);
  row.Float("upgradeQuantity", addNum);
  row.Text("shortDescription", shortInfo);
  row.Text("description", longInfo);
}

}  // namespace baseball
