#pragma once
#include <array>

#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

class PlayerData;

// A player's card in a list row: four rating captions and values ("BAT" "PWR" "HIT" "SPD" for a
// batter, "PITCH" "ARM" "CTL" "STF" for a pitcher), name, position, photo, stars and frame.
struct RatingBlock {
  std::array<sv::Ref<sv::UILabel>, 4> label, labelNum;
  sv::Ref<sv::UILabel> playerName, labelPosition;
  sv::Ref<sv::UITexture> playerImg;
  std::array<sv::Ref<sv::UISprite>, 5> stars;
  std::array<sv::Ref<sv::UISprite>, 2> playerBg;

  void Show(const PlayerData& player) const;
};

}  // namespace baseball
