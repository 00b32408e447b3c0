#pragma once

namespace arcade {

// What every arcade scene carries: the configuration (with the ball skins), the host bridge
// and the host's stand-in, and the sound-effect player with the click and coin sounds.
class ArcadeServices {
 public:
  static void Add();
};

}  // namespace arcade
