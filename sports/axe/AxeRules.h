#pragma once

namespace axe {

class BossScript;

// The axe game's counting rules, apart from the scene.
class AxeRules {
 public:
  static constexpr int kLastLevel = 20;  // "AxeLevel" runs 0..20 and wraps
  static constexpr int kSpareAxes = 2;

  // Axes for a level: what the boss needs when there is one, else one per target group; plus
  // the spares.
  static int AxeCount(int targetGroups, const BossScript* boss);
  // The "AxeLevel" after a win: one more below the last level, else (and for a damaged value
  // below 0) back to the first.
  static int NextLevel(int stored);
};

}  // namespace axe
