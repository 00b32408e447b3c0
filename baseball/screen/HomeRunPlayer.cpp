/*
 * Fills the home-run panel from one player's data, with the overall rating driving both the stars
 * and the card background.
 */
#include "baseball/screen/HomeRunPlayer.h"

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/tables/PlayerData.h"

namespace baseball {

void HomeRunPlayer::Set(const PlayerData& player) {
  if (playerTexture) playerTexture->SetTexturePath("Player/" + std::to_string(player.Photo));
  // The helpers take plain pointers, null where a widget is missing.
  std::array<sv::UISprite*, 5> stars{};
  for (size_t k = 0; k < stars.size(); ++k) stars[k] = playerStar[k].get();
  Utils::SetStar(stars, player.OverallRating);
  Utils::SetPlayerBg({playerBg[0].get(), playerBg[1].get()}, player.OverallRating);
  if (name) name->SetText(player.PlayerName);
}

}  // namespace baseball
