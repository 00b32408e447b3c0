#pragma once
#include <string>
#include <vector>

#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

class RowReader;

// One supply item, sold for gems in lots of one, three or ten.
struct SuppliesDataListSuppliesData {
  Cell id;
  std::string name;
  std::string description;
  Cell singlePriceType;
  Cell singleprice;
  Cell triplePriceType;
  Cell tripleprice;
  Cell tenPriceType;
  Cell tenprice;
  Cell artID;
  std::string remark;

  static constexpr const char* Table = "SuppliesDataList";
  void Read(const RowReader& row);
};

// Supply item id n (from 1) is the row at position n − 1: 1 inning ticket, 2 heat wrap,
// 3 functional drink.
class SuppliesDataList {
 public:
  using Row = SuppliesDataListSuppliesData;
  static constexpr const char* Name = "SuppliesDataList";
  static constexpr const char* RowName = "SuppliesData";
  static constexpr const char* IdColumn = "id";

  std::vector<Row> SuppliesData;

  void SetRows(std::vector<Row> rows) { SuppliesData = std::move(rows); }

  const std::string& GetName(int id) const;
  const std::string& GetInfo(int id) const;
  int GetPrice1(int id) const;  // one item
  int GetPrice2(int id) const;  // three items
  int GetPrice3(int id) const;  // ten items
};

}  // namespace baseball
