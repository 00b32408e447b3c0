/*
 * Turns player, team and table data into the short texts of a player's card. `Fill` writes the
 * whole card and calls `FillPitcherState` for the part that changes as the pitcher tires; the free
 * functions make the single texts and can be used without a card.
 */
#include "baseball/screen/PlayerCard.h"

#include "baseball/field/TrajectoryManager.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/save/TeamData.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/screen/DialogParts.h"

namespace baseball {

std::string RatingAfterFatigue(int base, int modified) {
  if (modified == base) return std::to_string(base);
  // A rating of 80 worn down to 60 reads "[00FF00]60[-](-20)", in green; at 30, below half, it
  // turns red. The test for 0 avoids a division by zero.
  const bool weak = base != 0 && static_cast<float>(modified) / static_cast<float>(base) < 0.5f;
  return std::string(weak ? "[FF0000]" : "[00FF00]") + std::to_string(modified) + "[-](-" +
         std::to_string(base - modified) + ")";
}

std::vector<std::string> PitcherRatings(const PlayerData& pitcher, const BaseballSim* sim) {
  // Without a `sim` the base ratings stand, so no fatigue mark is shown. The order arm, control,
  // stuff is fixed: `FillPitcherState` picks them by index.
  const int arm = sim ? sim->GetModifiedArmRatingDueToCurrentPitcherFatigue(pitcher.ArmRating)
                      : pitcher.ArmRating;
  const int ctl = sim ? sim->GetModifiedControlRatingDueToCurrentPitcherFatigue(
                            pitcher.ControlRating)
                      : pitcher.ControlRating;
  const int stf = sim ? sim->GetModifiedStuffRatingDueToCurrentPitcherFatigue(pitcher.StuffRating)
                      : pitcher.StuffRating;
  return {RatingAfterFatigue(pitcher.ArmRating, arm),
          RatingAfterFatigue(pitcher.ControlRating, ctl),
          RatingAfterFatigue(pitcher.StuffRating, stf)};
}

std::string Hand(const PlayerData& player) {
  return player.Handedness == EHandedness::Left ? "L" : "R";
}

std::string PitchName(EPitchType type) {
  const auto index = static_cast<size_t>(type);
  const auto& table = TrajectoryManager::pitchData();
  // A type past the table's end gets a name counted from 1: index 7 gives "Pitch 8".
  return index < table.size() ? table[index].name : "Pitch " + std::to_string(index + 1);
}

int PitchSpeed(EPitchType type) {
  const auto index = static_cast<size_t>(type);
  const auto& table = TrajectoryManager::pitchData();
  // The fraction is cut off, not rounded, and a type outside the table gives 0.
  return index < table.size() ? static_cast<int>(table[index].speed) : 0;
}

std::string PitchTypeNames(const PlayerData& pitcher) {
  std::string names;
  if (!pitcher.PitchTypes) return names;
  for (EPitchType type : *pitcher.PitchTypes) {
    // The comma goes before each name but the first, so none trails.
    if (!names.empty()) names += ",";
    names += PitchName(type);
  }
  return names;
}

void PlayerCard::FillPitcherState(const PlayerData& pitcher, const TeamData& team,
                                  const BaseballSim* sim) {
  // Shown as the team's current value over the pitcher's full one, such as 70/100.
  SetLabel(pitcherVit,
           std::to_string(team.GetPitcherVitality()) + "/" + std::to_string(pitcher.Vitality));
  const std::vector<std::string> ratings = PitcherRatings(pitcher, sim);
  SetLabel(arm, ratings[0]);
  SetLabel(ctl, ratings[1]);
  SetLabel(stf, ratings[2]);
}

void PlayerCard::Fill(const PlayerData& pitcher, const PlayerData& batter, const TeamData& team,
                      const BaseballSim* sim) {
  SetLabel(pitchType, PitchTypeNames(pitcher));
  SetLabel(pitch, Hand(pitcher));
  SetLabel(bat, Hand(batter));
  SetLabel(pitcherName, pitcher.PlayerName);
  SetLabel(batterName, batter.PlayerName);
  SetLabel(pitcherPosition, Utils::Abbr(pitcher.PlayerPosition));
  SetLabel(batterPosition, Utils::Abbr(batter.PlayerPosition));
  FillPitcherState(pitcher, team, sim);
  SetLabel(power, std::to_string(batter.PowerRating));
  SetLabel(speed, std::to_string(batter.SpeedRating));
  SetLabel(hit, std::to_string(batter.HittingRating));
}

}  // namespace baseball
