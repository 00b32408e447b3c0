#pragma once

namespace sv {
class GameObject;
}

namespace arcade {

// What every arcade scene carries: the configuration (with the ball skins), the host bridge
// and the host's stand-in, the sound-effect player with its clips, and the music player unless
// one kept from the boot scene already plays.
class ArcadeServices {
 public:
  static constexpr const char* kMusicName = "BmgController";

  static void Add();
  // The music player with the menu and stage tunes, on an object of its own.
  static sv::GameObject& Music();
};

}  // namespace arcade
