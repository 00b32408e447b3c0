/*
 * Serves the per-pitch figures that are kept as table text. Read checks each number against its
 * range at load time but stores the cell, and every getter names one column for TableCell to parse
 * again. The getters share only PitchTypeData, which SetRows must have filled.
 */
#include "baseball/foundation/tables/PitchTypeDataList.h"

#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

void PitchTypeDataListPitchTypeData::Read(const RowReader& row) {
  using namespace ranges;
  // The id must be present in a complete check, yet the getters never compare it with their
  // argument: the row order alone decides which pitch is meant, so reordering rows changes the
  // results.
  row.IntText("id", id, kId, RowReader::Presence::Required);
  row.Text("pitchTypeName", pitchTypeName);
  row.IntText("pitchDifficulty", pitchDifficulty, kLevel);
  row.FloatText("timePct", timePct, kFactor);
  row.FloatText("ballNotBatAdd", ballNotBatAdd, kChange);
  row.FloatText("strikeBatAdd", strikeBatAdd, kChange);
  row.FloatText("strikeContactAdd", strikeContactAdd, kChange);
  row.FloatText("goodBatAdd", goodBatAdd, kChange);
}

float PitchTypeDataList::GetTimePct(int id) const {
  return TableCell::Float(PitchTypeData, id, &Row::timePct, "timePct");
}

int PitchTypeDataList::GetDiffNum(int id) const {
  return TableCell::Int(PitchTypeData, id, &Row::pitchDifficulty, "pitchDifficulty");
}

float PitchTypeDataList::GetBllNotSwing(int id) const {
  return TableCell::Float(PitchTypeData, id, &Row::ballNotBatAdd, "ballNotBatAdd");
}

float PitchTypeDataList::GetStrikeSwing(int id) const {
  return TableCell::Float(PitchTypeData, id, &Row::strikeBatAdd, "strikeBatAdd");
}

float PitchTypeDataList::GetStrikeContact(int id) const {
  return TableCell::Float(PitchTypeData, id, &Row::strikeContactAdd, "strikeContactAdd");
}

float PitchTypeDataList::GetHitGood(int id) const {
  return TableCell::Float(PitchTypeData, id, &Row::goodBatAdd, "goodBatAdd");
}

}  // namespace baseball
