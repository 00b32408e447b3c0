#pragma once
#include <string>
#include <vector>

namespace baseball {

class RowReader;

// One bat of the shop.
struct BatData {
  int id = 0;
  std::string name;
  bool isSell = false;  // attribute "sellOrNot"; listed the same either way
  int priceType = 0;    // 1 gems, any other value money
  int price = 0;
  int power = 0;  // bonus to the batters' power
  int hit = 0;    // bonus to the batters' hitting
  int artID = 0;
  int unlockLv = 0;

  static constexpr const char* Table = "BatDataList";
  void Read(const RowReader& row);
};

// Bat id n (from 1) is the row at position n − 1.
class BatDataList {
 public:
  using Row = BatData;
  static constexpr const char* Name = "BatDataList";
  static constexpr const char* RowName = "BatData";
  static constexpr const char* IdColumn = "id";

  std::vector<BatData> bat;

  void SetRows(std::vector<BatData> rows) { bat = std::move(rows); }

  int GetArtId(int num) const;
  int GetType(int num) const;
  int GetPrice(int num) const;
  int GetPower(int num) const;
  int GetHit(int num) const;
};

}  // namespace baseball
