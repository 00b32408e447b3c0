/*
 * Reads one player row and turns its pitch list from text into pitch types. Read only stores the
 * text in PitchTypesStr, so Init has to follow it before PitchTypes can be used. A player without
 * that text passes Init with PitchTypes left absent.
 */
#include "baseball/foundation/tables/PlayerData.h"

#include "baseball/foundation/common/NumberText.h"
#include "baseball/foundation/tables/RowReader.h"
#include "baseball/foundation/tables/TableRanges.h"

namespace baseball {

bool PlayerData::Init() {
  if (!PitchTypesStr) return true;
  auto numbers = NumberText::IntList(*PitchTypesStr);
  if (!numbers) return false;
  // The whole list is checked before PitchTypes is created, so a bad number at the end cannot
  // leave a partial list behind.
  for (int number : *numbers) {
    if (number < 1 || number > kPitchTypeCount) return false;
  }
  PitchTypes.emplace();
  // The text counts from 1 and the enum from 0: "1,4" gives the values 0 and 3.
  for (int number : *numbers) PitchTypes->push_back(static_cast<EPitchType>(number - 1));
  return true;
}

bool PlayerData::IsBatter() const { return !IsPitcherPosition(PlayerPosition); }

void PlayerData::Read(const RowReader& row) {
  using namespace ranges;
  row.Int("ID", ID, kId);
  row.Text("PlayerName", PlayerName);
  row.Position("PlayerPosition", PlayerPosition);
  row.Int("ArmRating", ArmRating, kRating);
  row.Int("ControlRating", ControlRating, kRating);
  row.Int("StuffRating", StuffRating, kRating);
  row.Hand("Handedness", Handedness);
  row.Int("HittingRating", HittingRating, kRating);
  row.Int("SpeedRating", SpeedRating, kRating);
  row.Int("PowerRating", PowerRating, kRating);
  row.Int("Grade", OverallRating, kStars);
  row.Int("Type", Type, kKind);
  row.Int("Skin", Skin, kKind);
  row.Int("Photo", Photo, kId);
  row.Int("Vitality", Vitality, kRating);
  row.Text("PitchTypes", PitchTypesStr);
}

}  // namespace baseball
