#pragma once

namespace archery {

// The archery game's own screens outside the chain: the home screen (play, reset, sound), the
// bow shop, the level select and one scene per level, loaded by name from one another.
class ArcheryMenus {
 public:
  static void Register();
};

}  // namespace archery
