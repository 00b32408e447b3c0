/*
 * Writes one player's data into whichever labels and pictures the block has. Batter or pitcher
 * decides both the captions and the ratings beneath them, so the two choices must stay in step.
 * Fill changes only the widgets, not the block itself.
 */
#include "baseball/shell/PlayerRatingBlock.h"

#include <string>

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/shell/TeamPictures.h"

namespace baseball {
namespace {

void SetText(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

struct CaptionSet {
  const char* role;
  const char* first;
};

// Only the first two captions vary by set: a batter's second is "POW" in Swap and "PWR" elsewhere,
// a pitcher's first is "Pitch" in Card.
CaptionSet CaptionsOf(PlayerRatingBlock::Captions captions, bool batter) {
  using C = PlayerRatingBlock::Captions;
  if (batter) return {"BAT", captions == C::Swap ? "POW" : "PWR"};
  return {captions == C::Card ? "Pitch" : "PITCH", "ARM"};
}

}  // namespace

void PlayerRatingBlock::Fill(const PlayerData& player, Captions captions) const {
  const bool batter = player.IsBatter();
  const CaptionSet set = CaptionsOf(captions, batter);
  SetText(label1, set.role);
  SetText(label2, set.first);
  SetText(label3, batter ? "HIT" : "CTL");
  SetText(label4, batter ? "SPD" : "STF");
  // The first column holds a letter, not a rating; any handedness other than Left reads "R".
  SetText(labelNum1, player.Handedness == EHandedness::Left ? "L" : "R");
  SetText(labelNum2, std::to_string(batter ? player.PowerRating : player.ArmRating));
  SetText(labelNum3, std::to_string(batter ? player.HittingRating : player.ControlRating));
  SetText(labelNum4, std::to_string(batter ? player.SpeedRating : player.StuffRating));
  SetText(playerName, player.PlayerName);
  SetText(labelPosition, Utils::Abbr(player.PlayerPosition));
  TeamPictures::Photo(playerImg.get(), player);
  Utils::SetStar(stars, player.OverallRating);
  Utils::SetPlayerBg(playerBg, player.OverallRating);
}

}  // namespace baseball
