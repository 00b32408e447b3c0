#include "baseball/foundation/tables/UniformDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

void UniformData::Read(const RowReader& row) {
  row.Int("id", id);
  row.Flag("sellOrNot", isSell);
  row.Int("priceType", priceType);
  row.Int("price", price);
  row.Int("artID", artID);
}

int UniformDataList::GetArtId(int num) const { return TableCell::RowAt(uniform, num - 1).artID; }

int UniformDataList::GetType(int num) const { return TableCell::RowAt(uniform, num - 1).priceType; }

int UniformDataList::GetPrice(int num) const { return TableCell::RowAt(uniform, num - 1).price; }

}  // namespace baseball
