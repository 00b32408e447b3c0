#include "baseball/foundation/tables/PlayerData.h"

#include "baseball/foundation/common/NumberText.h"
#include "baseball/foundation/tables/RowReader.h"

namespace baseball {

bool PlayerData::Init() {
  if (!PitchTypesStr) return true;
  auto numbers = NumberText::IntList(*PitchTypesStr);
  if (!numbers) return false;
  PitchTypes.emplace();
  for (int number : *numbers) PitchTypes->push_back(static_cast<EPitchType>(number - 1));
  return true;
}

bool PlayerData::IsBatter() const { return !IsPitcherPosition(PlayerPosition); }

void PlayerData::Read(const RowReader& row) {
  row.Int("ID", ID);
  row.Text("PlayerName", PlayerName);
  row.Position("PlayerPosition", PlayerPosition);
  row.Int("ArmRating", ArmRating);
  row.Int("ControlRating", ControlRating);
  row.Int("StuffRating", StuffRating);
  row.Hand("Handedness", Handedness);
  row.Int("HittingRating", HittingRating);
  row.Int("SpeedRating", SpeedRating);
  row.Int("PowerRating", PowerRating);
  row.Int("Grade", OverallRating);
  row.Int("Type", Type);
  row.Int("Skin", Skin);
  row.Int("Photo", Photo);
  row.Int("Vitality", Vitality);
  row.Text("PitchTypes", PitchTypesStr);
}

}  // namespace baseball
