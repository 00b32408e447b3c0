/*
 * Shows a player's ratings through arrays of labels, choosing captions and numbers by whether he
 * bats or pitches. The two choices run in the same order, so caption and rating meet at the same
 * index. Text goes through ShopRows::SetText, while stars and frame are first turned into raw
 * pointers.
 */
#include "baseball/shell/RatingBlock.h"

#include <string>

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/shell/ShopRows.h"
#include "baseball/shell/TeamPictures.h"

namespace baseball {
namespace {

// Borrows the pointers without taking ownership; an empty Ref becomes a null entry at the same
// index.
template <size_t N>
std::array<sv::UISprite*, N> Raw(const std::array<sv::Ref<sv::UISprite>, N>& sprites) {
  std::array<sv::UISprite*, N> raw{};
  for (size_t k = 0; k < N; ++k) raw[k] = sprites[k].get();
  return raw;
}

}  // namespace

void RatingBlock::Show(const PlayerData& player) const {
  const bool batter = player.IsBatter();
  const std::array<const char*, 4> captions =
      batter ? std::array<const char*, 4>{"BAT", "PWR", "HIT", "SPD"}
             : std::array<const char*, 4>{"PITCH", "ARM", "CTL", "STF"};
  const std::array<int, 3> ratings =
      batter ? std::array<int, 3>{player.PowerRating, player.HittingRating, player.SpeedRating}
             : std::array<int, 3>{player.ArmRating, player.ControlRating, player.StuffRating};
  for (size_t k = 0; k < captions.size(); ++k) ShopRows::SetText(label[k], captions[k]);
  ShopRows::SetText(labelNum[0], player.Handedness == EHandedness::Left ? "L" : "R");
  // Shifted by one because labelNum[0] holds the handedness: ratings 0 to 2 go to labels 1 to 3.
  for (size_t k = 0; k < ratings.size(); ++k) ShopRows::SetText(labelNum[k + 1], std::to_string(ratings[k]));
  ShopRows::SetText(playerName, player.PlayerName);
  ShopRows::SetText(labelPosition, Utils::Abbr(player.PlayerPosition));
  TeamPictures::Photo(playerImg.get(), player);
  Utils::SetStar(Raw(stars), player.OverallRating);
  Utils::SetPlayerBg(Raw(playerBg), player.OverallRating);
}

}  // namespace baseball
