/*
 * Looks a player up by id and fills the card's widgets from his table row.
 */
#include "baseball/shell/PlayerItem.h"

#include <string>

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/shell/TeamPictures.h"

namespace baseball {

void PlayerItem::Set(int id) {
  const DataTables* tables = DataTables::Current();
  const PlayerData* player = tables ? tables->GetPlayerByID(id) : nullptr;
  // Returns before shownId changes, so the id keeps matching the picture on the card.
  if (!player) return;
  shownId = id;
  TeamPictures::Photo(img.get(), *player);
  if (position) position->SetText(Utils::Abbr(player->PlayerPosition));
  Utils::SetStar(stars, player->OverallRating);
  Utils::SetPlayerBg(playerBg, player->OverallRating);
}

}  // namespace baseball
