#pragma once
#include <string>

namespace bowling {

// The bowling game's settings in the preference store, as far as the lane reads them: the lane
// theme, the ball picture chosen for each theme, and the sound volume.
class GamePreference {
 public:
  static constexpr const char* BALL_TEXTURE_ID = "ball_texture_id";
  static constexpr const char* SCENE_ID = "scene_id";
  static constexpr const char* SOUND_VOLUME = "game_sound";
  static constexpr int kDefaultSceneId = 2;

  // The volume the lane's sounds play at; 0 until it is loaded.
  static float soundVolume;

  // The key of theme `senid`'s ball: "ball_texture_id" followed by the id in decimal.
  static std::string ballTextureKey(int senid);
  static int getBallTextureId(int senid);
  static int getSceneId();
  // The lane loads the stored volume itself, full when none is stored: without the bowling
  // menu in the chain nothing else would, and the lane would stay silent.
  static void loadLaneSoundVolume();
};

}  // namespace bowling
