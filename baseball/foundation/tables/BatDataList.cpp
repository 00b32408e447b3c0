#include "baseball/foundation/tables/BatDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

void BatData::Read(const RowReader& row) {
  row.Int("id", id);
  row.Text("name", name);
  row.Flag("sellOrNot", isSell);
  row.Int("priceType", priceType);
  row.Int("price", price);
  row.Int("power", power);
  row.Int("hit", hit);
  row.Int("artID", artID);
  row.Int("unlockLv", unlockLv);
}

int BatDataList::GetArtId(int num) const { return TableCell::RowAt(bat, num - 1).artID; }

int BatDataList::GetType(int num) const { return TableCell::RowAt(bat, num - 1).priceType; }

int BatDataList::GetPrice(int num) const { return TableCell::RowAt(bat, num - 1).price; }

int BatDataList::GetPower(int num) const { return TableCell::RowAt(bat, num - 1).power; }

int BatDataList::GetHit(int num) const { return TableCell::RowAt(bat, num - 1).hit; }

}  // namespace baseball
