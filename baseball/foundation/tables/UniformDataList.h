#pragma once
#include <vector>

namespace baseball {

class RowReader;

// One uniform of the shop.
struct UniformData {
  int id = 0;
  bool isSell = false;  // attribute "sellOrNot"; listed the same either way
  int priceType = 0;    // 1 gems, any other value money
  int price = 0;
  int artID = 0;

  static constexpr const char* Table = "UniformDataList";
  void Read(const RowReader& row);
};

// Uniform id n (from 1) is the row at position n − 1.
class UniformDataList {
 public:
  using Row = UniformData;
  static constexpr const char* Name = "UniformDataList";
  static constexpr const char* RowName = "UniformData";
  static constexpr const char* IdColumn = "id";

  std::vector<UniformData> uniform;

  void SetRows(std::vector<UniformData> rows) { uniform = std::move(rows); }

  int GetArtId(int num) const;
  int GetType(int num) const;
  int GetPrice(int num) const;
};

}  // namespace baseball
