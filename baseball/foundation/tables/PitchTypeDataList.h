#pragma once
#include <string>
#include <vector>

#include "baseball/foundation/common/EPitchType.h"
#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

class RowReader;

// One pitch type; the row at position k describes the pitch type of value k.
struct PitchTypeDataListPitchTypeData {
  Cell id;
  std::string pitchTypeName;
  Cell pitchDifficulty;
  Cell timePct;
  Cell ballNotBatAdd;
  Cell strikeBatAdd;
  Cell strikeContactAdd;
  Cell goodBatAdd;

  static constexpr const char* Table = "PitchTypeDataList";
  void Read(const RowReader& row);
};

// The pitch-type table, one row per EPitchType in order. Each lookup takes the pitch type value
// as the row position and parses its column on every call.
class PitchTypeDataList {
 public:
  using Row = PitchTypeDataListPitchTypeData;
  static constexpr const char* Name = "PitchTypeDataList";
  static constexpr const char* RowName = "PitchTypeData";
  static constexpr const char* IdColumn = "id";
  // A row for every pitch a pitcher may throw.
  static constexpr size_t MinRows = kPitchTypeCount;

  std::vector<Row> PitchTypeData;

  void SetRows(std::vector<Row> rows) { PitchTypeData = std::move(rows); }

  float GetTimePct(int id) const;
  int GetDiffNum(int id) const;
  float GetBllNotSwing(int id) const;
  float GetStrikeSwing(int id) const;
  float GetStrikeContact(int id) const;
  float GetHitGood(int id) const;
};

}  // namespace baseball
