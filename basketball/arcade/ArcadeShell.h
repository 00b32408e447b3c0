#pragma once

namespace sv {
class GameObject;
class RectTransform;
class Transform;
}  // namespace sv

namespace arcade {

class Arcade_BSKUIManager;

// The arcade game's own screens around its stages: the boot screen, the start screen (with
// the settings panel), the loading screen and the ball store. They are registered by name
// only, each name qualified with "Arcade." so that other games' screens of the same kind can
// coexist; the stage they lead to is game 4's.
class ArcadeShell {
 public:
  static constexpr const char* kBootScene = "Arcade.BootScene";
  static constexpr const char* kStartScene = "Arcade.StartScene";
  static constexpr const char* kLoadingScene = "Arcade.LoadingScene";
  static constexpr const char* kBallScene = "Arcade.BallScene";
  static const char* const kGameScene;

  static void Register();
  static void BuildBoot();
  static void BuildStart();
  static void BuildLoading();

  // The screens' shared pieces: a canvas over a plain view, a title and the coin bar.
  static sv::Transform& Screen(const char* title);
  static void CoinBar(sv::Transform& canvas);
  // The music and sound switches of a settings panel on `layer`, the first at height `top`;
  // returns the panel's buttons.
  static Arcade_BSKUIManager& SoundSwitches(sv::GameObject& layer, sv::RectTransform& panel,
                                            float top);
};

}  // namespace arcade
