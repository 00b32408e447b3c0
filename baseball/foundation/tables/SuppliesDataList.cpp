/*
 * Loads the supply items and returns their texts and lot prices by item id. The lookups go by
 * position and never compare the id column, so the rows must stay in id order from 1.
 */
#include "baseball/foundation/tables/SuppliesDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

void SuppliesDataListSuppliesData::Read(const RowReader& row) {
  using namespace ranges;
  row.IntText("id", id, kId, RowReader::Presence::Required);
  row.Text("name", name);
  row.Text("description", description);
  row.IntText("singlePriceType", singlePriceType, kKind);
  row.IntText("singleprice", singleprice, kAmount);
  row.IntText("triplePriceType", triplePriceType, kKind);
  row.IntText("tripleprice", tripleprice, kAmount);
  row.IntText("tenPriceType", tenPriceType, kKind);
  row.IntText("tenprice", tenprice, kAmount);
  row.IntText("artID", artID, kId);
  row.Text("remark", remark);
}

// Id 0 becomes position −1, which RowAt rejects with a TableError, as it does an id past the last
// row.
const std::string& SuppliesDataList::GetName(int id) const {
  return TableCell::RowAt(SuppliesData, id - 1).name;
}

const std::string& SuppliesDataList::GetInfo(int id) const {
  return TableCell::RowAt(SuppliesData, id - 1).description;
}

// The digit in the three price lookups is the lot choice, not a quantity: GetPrice3(2) reads
// "tenprice" at position 1.
int SuppliesDataList::GetPrice1(int id) const {
  return TableCell::Int(SuppliesData, id - 1, &Row::singleprice, "singleprice");
}

int SuppliesDataList::GetPrice2(int id) const {
  return TableCell::Int(SuppliesData, id - 1, &Row::tripleprice, "tripleprice");
}

int SuppliesDataList::GetPrice3(int id) const {
  return TableCell::Int(SuppliesData, id - 1, &Row::tenprice, "tenprice");
}

}  // namespace baseball
