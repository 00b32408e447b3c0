#pragma once

namespace sv {
class Cloth;
}

namespace arcade {

class Arcade_BSKShooter;

// The arcade lane played with the hold-to-shoot kit, registered by name as kName: the figure
// stands before the machine with the rack of four; holding the shoot button makes it aim and
// fire, and the longer the hold (up to the release), the harder the throw.
class HoldToShootScene {
 public:
  static constexpr const char* kName = "Arcade.HoldToShootScene";

  static void Register();
  static void Build();
  // The kit on a lane already built: the figure before the machine, the shooter with its rack
  // and the basket's net.
  static Arcade_BSKShooter& Kit(sv::Cloth* net);
};

}  // namespace arcade
