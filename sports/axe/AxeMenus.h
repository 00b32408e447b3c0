#pragma once

namespace axe {

// The stand-alone axe game's screens: the main menu ("MainMenu"), the level selection
// ("LevelSelection") and one scene per layout ("Axe level " + number), with the menus' music
// kept across them.
class AxeMenus {
 public:
  static void Register();
};

}  // namespace axe
