#pragma once
#include <array>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui2d/UILabel.h"
#include "platform/ui2d/UISprite.h"
#include "platform/ui2d/UITexture.h"

namespace baseball {

struct PlayerData;

// The panel that celebrates a home-run batter: his photo, stars, card background and name.
// Each widget may be missing and is then skipped.
class HomeRunPlayer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "HomeRunPlayer";
  sv::Ref<sv::UITexture> playerTexture;
  std::array<sv::Ref<sv::UISprite>, 5> playerStar;
  std::array<sv::Ref<sv::UISprite>, 2> playerBg;
  sv::Ref<sv::UILabel> name;

  void Set(const PlayerData& player);
};

}  // namespace baseball
