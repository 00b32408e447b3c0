#include "baseball/foundation/tables/SuppliesDataList.h"

#include "baseball/foundation/tables/RowReader.h"

namespace baseball {

void SuppliesDataListSuppliesData::Read(const RowReader& row) {
  row.IntText("id", id);
  row.Text("name", name);
  row.Text("description", description);
  row.IntText("singlePriceType", singlePriceType);
  row.IntText("singleprice", singleprice);
  row.IntText("triplePriceType", triplePriceType);
  row.IntText("tripleprice", tripleprice);
  row.IntText("tenPriceType", tenPriceType);
  row.IntText("tenprice", tenprice);
  row.IntText("artID", artID);
  row.Text("remark", remark);
}

const std::string& SuppliesDataList::GetName(int id) const {
  return TableCell::RowAt(SuppliesData, id - 1).name;
}

const std::string& SuppliesDataList::GetInfo(int id) const {
  return TableCell::RowAt(SuppliesData, id - 1).description;
}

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
