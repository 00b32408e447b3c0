#pragma once

namespace sv {
class Scene;
}

namespace tennis {

// The tennis character shop, opened by name from the match: the figures in a row on a stage,
// the shown figure's name and price, the diamond wallet, arrows, the unlock and the play buttons.
class PlayerShopScene {
 public:
  static void Register();
  static void Build(sv::Scene& scene);
};

}  // namespace tennis
