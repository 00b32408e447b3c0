#pragma once
#include <optional>
#include <string>
#include <vector>

#include "baseball/foundation/common/EHandedness.h"
#include "baseball/foundation/common/EPitchType.h"
#include "baseball/foundation/common/EPlayerPosition.h"

namespace baseball {

class RowReader;

// One player: a row of the batter or the pitcher table.
class PlayerData {
 public:
  int ID = 0;  // unique across both player tables; 0 keeps the row out of the id lookup
  std::string PlayerName;
  EPlayerPosition PlayerPosition = EPlayerPosition::None;
  int ArmRating = 0;
  int ControlRating = 0;
  int StuffRating = 0;
  EHandedness Handedness = EHandedness::Right;
  int HittingRating = 0;
  int SpeedRating = 0;
  int PowerRating = 0;
  int OverallRating = 0;  // the star rating 1..10, attribute "Grade"
  int Type = 0;
  int Skin = 0;   // 0 the normal skin tone, anything else the darker one
  int Photo = 0;  // portrait resource "Player/" + number
  int Vitality = 0;
  std::optional<std::vector<EPitchType>> PitchTypes;  // built by Init, pitchers only
  std::optional<std::string> PitchTypesStr;           // "1,4,19": pitch type values + 1

  // Builds PitchTypes from PitchTypesStr, order and repeats kept. False when a piece is not an
  // integer from 1 to kPitchTypeCount (an empty piece too); PitchTypes then stays absent.
  bool Init();

  // True unless the position is exactly one of the four pitcher positions.
  bool IsBatter() const;

  void Read(const RowReader& row);
};

}  // namespace baseball
