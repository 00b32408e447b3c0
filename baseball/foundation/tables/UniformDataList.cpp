/*
 * Loads the shop's uniforms as plain numbers and looks them up by uniform number; with no text
 * left to parse, a lookup raises only for a number that has no row.
 */
#include "baseball/foundation/tables/UniformDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableCell.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

void UniformData::Read(const RowReader& row) {
  using namespace ranges;
  row.Int("id", id, kId);
  row.Flag("sellOrNot", isSell);
  row.Int("priceType", priceType, kKind);
  row.Int("price", price, kAmount);
  row.Int("artID", artID, kId);
}

// The number picks a position and is not matched against id, so row order matters.
int UniformDataList::GetArtId(int num) const { return TableCell::RowAt(uniform, num - 1).artID; }

int UniformDataList::GetType(int num) const { return TableCell::RowAt(uniform, num - 1).priceType; }

int UniformDataList::GetPrice(int num) const { return TableCell::RowAt(uniform, num - 1).price; }

}  // namespace baseball
