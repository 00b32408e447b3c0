#pragma once
#include <string>
#include <vector>

#include "baseball/foundation/common/EPitchType.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"

namespace baseball {

class BaseballSim;
struct PlayerData;
class TeamData;

// The pitcher's and the batter's labels shared by the two information dialogs; each may be
// missing from a template and is then skipped.
struct PlayerCard {
  sv::Ref<sv::UILabel> pitcherName, pitcherPosition, pitcherVit, pitch, arm, ctl, stf, pitchType;
  sv::Ref<sv::UILabel> batterName, batterPosition, bat, hit, power, speed;

  // Fills every label; without the rules engine the pitcher's ratings show as they are.
  void Fill(const PlayerData& pitcher, const PlayerData& batter, const TeamData& team,
            const BaseballSim* sim);
  // The stamina and the three ratings after fatigue.
  void FillPitcherState(const PlayerData& pitcher, const TeamData& team, const BaseballSim* sim);
};

// A rating after fatigue: the plain number when fatigue takes nothing, else the colour code
// (red below half the base rating, green otherwise), the value and the loss, as "[00FF00]45[-](-5)".
std::string RatingAfterFatigue(int base, int modified);
// The three pitcher ratings after fatigue: arm, control, stuff.
std::vector<std::string> PitcherRatings(const PlayerData& pitcher, const BaseballSim* sim);
std::string Hand(const PlayerData& player);
// The pitch types' names, joined by ",".
std::string PitchTypeNames(const PlayerData& pitcher);
// The pitch's name and speed from the ball flight's pitch table.
std::string PitchName(EPitchType type);
int PitchSpeed(EPitchType type);

}  // namespace baseball
