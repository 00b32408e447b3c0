/*
 * Reads the shop's bats and answers for one bat by its id. The lookups go by position and do not
 * compare the id column, so the rows must stand in id order, starting at 1 without gaps.
 */
#include "baseball/foundation/tables/BatDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableCell.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

void BatData::Read(const RowReader& row) {
  using namespace ranges;
  row.Int("id", id, kId);
  row.Text("name", name);
  row.Flag("sellOrNot", isSell);
  row.Int("priceType", priceType, kKind);
  row.Int("price", price, kAmount);
  row.Int("power", power, kRating);
  row.Int("hit", hit, kRating);
  row.Int("artID", artID, kId);
  row.Int("unlockLv", unlockLv, kLevel);
}

// Bat 1 is row 0. An id of 0 asks RowAt for position -1.
int BatDataList::GetArtId(int num) const { return TableCell::RowAt(bat, num - 1).artID; }

int BatDataList::GetType(int num) const { return TableCell::RowAt(bat, num - 1).priceType; }

int BatDataList::GetPrice(int num) const { return TableCell::RowAt(bat, num - 1).price; }

int BatDataList::GetPower(int num) const { return TableCell::RowAt(bat, num - 1).power; }

int BatDataList::GetHit(int num) const { return TableCell::RowAt(bat, num - 1).hit; }

}  // namespace baseball
