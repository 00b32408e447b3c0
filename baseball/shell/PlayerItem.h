#pragma once
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

// One card of the draft roulette's strip: photo, position, stars and frame.
class PlayerItem : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PlayerItem";
  sv::Ref<sv::UITexture> img;
  sv::Ref<sv::UILabel> position;
  std::array<sv::UISprite*, 5> stars{};
  std::array<sv::UISprite*, 2> playerBg{};
  int shownId = 0;  // the player on the card, 0 before Set

  // An id the tables do not hold leaves the card as it was.
  void Set(int id);
};

}  // namespace baseball
