/*
 * Lays out up to three player panels for a pitching change or a pinch hitter. One flag, isPicher,
 * picks the captions, the button text and the ratings for every panel, so the columns and their
 * values stay matched.
 */
#include "baseball/screen/DialogChange.h"

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/screen/PlayerCard.h"

namespace baseball {
namespace {

using Row = std::array<std::string, 4>;

// The order of the values has to follow the captions in Setup: hand, arm, control, stuff.
Row PitcherValues(const PlayerData& player) {
  return {Hand(player), std::to_string(player.ArmRating), std::to_string(player.ControlRating),
          std::to_string(player.StuffRating)};
}

// Same rule for batters: hand, hitting, power, speed, under BAT, HIT, PWR, SPD.
Row BatterValues(const PlayerData& player) {
  return {Hand(player), std::to_string(player.HittingRating), std::to_string(player.PowerRating),
          std::to_string(player.SpeedRating)};
}

}  // namespace

void DialogChange::FillPanel(Panel& panel, const Row& captions, const Row& values) {
  for (size_t k = 0; k < 4; ++k) {
    SetLabel(panel.var[k], captions[k]);
    SetLabel(panel.num[k], values[k]);
  }
}

void DialogChange::Setup(bool isPicher, const PlayerData& play0, const PlayerData& play1,
                         const PlayerData* play2, int vitality, std::function<void()> change1,
                         std::function<void()> change2, std::function<void()> back) {
  Change1action = std::move(change1);
  Change2action = std::move(change2);
  Backaction = std::move(back);
  // Hides the right-hand panel when there is just one candidate; the loop below then skips the
  // null entry.
  if (!play2) SetShown(playerRight, false);
  const PlayerData* candidates[2] = {&play1, play2};
  const Row captions = isPicher ? Row{"PITCH", "ARM", "CTL", "STF"} : Row{"BAT", "HIT", "PWR", "SPD"};
  const std::string button = isPicher ? "SUB IN" : "PINCH HIT";
  SetLabel(labelTitle, isPicher ? "Pitcher" : "Batter");
  SetLabel(labelButtonName1, button);
  SetLabel(labelButtonName2, button);
  if (isPicher) {
    // Stamina left over the pitcher's full value: 37 left of 80 reads 37/80.
    SetLabel(labelVitality, std::to_string(vitality) + "/" + std::to_string(play0.Vitality));
    SetLabel(pitchType, PitchTypeNames(play0));
    // The pitcher being replaced gets his figures from PitcherRatings, which also takes sim, while
    // the candidates show the plain ratings of their player data. At least three entries are
    // needed here.
    const std::vector<std::string> ratings = PitcherRatings(play0, sim);
    FillPanel(players[0], captions, {Hand(play0), ratings[0], ratings[1], ratings[2]});
  } else {
    // A batter has no stamina or pitch types to show, so both labels are switched off through
    // their game objects.
    if (labelVitality) labelVitality->gameObject()->SetActive(false);
    if (pitchType) pitchType->gameObject()->SetActive(false);
    FillPanel(players[0], captions, BatterValues(play0));
  }
  for (int k = 0; k < 2; ++k) {
    if (!candidates[k]) continue;
    // Panel 0 belongs to the player being replaced, so candidate k goes into panel k + 1.
    Panel& panel = players[k + 1];
    SetLabel(panel.name, candidates[k]->PlayerName);
    FillPanel(panel, captions,
              isPicher ? PitcherValues(*candidates[k]) : BatterValues(*candidates[k]));
  }
  SetLabel(players[0].position, Utils::Abbr(play0.PlayerPosition));
  SetLabel(players[0].name, play0.PlayerName);
}

const sv::MethodTable& DialogChange::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<DialogChange>()
                                           .Add("Change1Action", &DialogChange::Change1Action)
                                           .Add("Change2Action", &DialogChange::Change2Action)
                                           .Add("BackAction", &DialogChange::BackAction);
  return table;
}

}  // namespace baseball
