#pragma once
#include <array>

#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

class PlayerData;

// The rating block of a player on the career screens: handedness, three ratings of his role
// under their captions, name, position, photo, stars and the frame of his star rating. Roster
// rows, swap rows, the player card, the new-player card and the free-agent rows show it; each
// part may be missing from a layout and is then skipped.
struct PlayerRatingBlock {
  // The caption sets: roster rows and cards, swap rows ("POW"), the player card ("Pitch").
  enum class Captions { Roster, Swap, Card };

  sv::Ref<sv::UILabel> label1, labelNum1, label2, labelNum2, label3, labelNum3, label4, labelNum4;
  sv::Ref<sv::UILabel> playerName, labelPosition;
  sv::Ref<sv::UITexture> playerImg;
  std::array<sv::UISprite*, 5> stars{};
  std::array<sv::UISprite*, 2> playerBg{};

  void Fill(const PlayerData& player, Captions captions) const;
};

}  // namespace baseball
