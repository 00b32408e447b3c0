#include "baseball/foundation/tables/PitchTypeDataList.h"

#include "baseball/foundation/tables/RowReader.h"

namespace baseball {

void PitchTypeDataListPitchTypeData::Read(const RowReader& row) {
  row.IntText("id", id);
  row.Text("pitchTypeName", pitchTypeName);
  row.IntText("pitchDifficulty", pitchDifficulty);
  row.FloatText("timePct", timePct);
  row.FloatText("ballNotBatAdd", ballNotBatAdd);
  row.FloatText("strikeBatAdd", strikeBatAdd);
  row.FloatText("strikeContactAdd", strikeContactAdd);
  row.FloatText("goodBatAdd", goodBatAdd);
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
