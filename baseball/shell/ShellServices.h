#pragma once
#include "baseball/foundation/common/SoundIds.h"
#include "platform/core/Ref.h"

namespace sv {
class GameObject;
}

namespace baseball {

class MyTeamData;
class SettingData;

// What the shell's screens use of the running game: the career and settings of the save, the
// save itself, the scene's sounds, and the show/hide of layout objects that may be missing.
class ShellServices {
 public:
  // The career of the running save; none without one.
  static MyTeamData* Career();
  static SettingData* Settings();
  static void Save();
  static void PlaySound(SoundIds id);
  // Refreshes the shell's top bar, when the shell runs.
  static void RefreshTopBar();
  static bool Shown(const sv::Ref<sv::GameObject>& obj);
  static void Show(const sv::Ref<sv::GameObject>& obj, bool shown);
  // Leaves the shell through "loading" for the scene that nextScene names (1 the match, 2 the
  // batting challenge). A scene this build does not hold is logged and the shell stays, rather
  // than leaving the player on the loading screen. True when the load was asked for.
  static bool GoToScene(int nextScene);
  // The scene that nextScene names and "loading" are both in this build.
  static bool SceneInBuild(int nextScene);
};

}  // namespace baseball
