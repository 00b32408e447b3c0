#pragma once
#include <string>

namespace bowling {

// The bowling game's settings in the preference store: the lane theme, the ball picture chosen
// for each theme, the music and sound volumes, the play count and the day of the last rating
// prompt.
class GamePreference {
 public:
  static constexpr const char* BALL_TEXTURE_ID = "ball_texture_id";
  static constexpr const char* SCENE_ID = "scene_id";
  static constexpr const char* MUSIC_VOLUME = "game_music";
  static constexpr const char* SOUND_VOLUME = "game_sound";
  static constexpr const char* LAST_SHOW_RATE_TIME = "last_show_rate_time";
  static constexpr const char* PLAY_TIMES = "bowling_play_count";
  static constexpr int kDefaultSceneId = 2;
  static constexpr int kMostPlayTimes = 1000;

  // The volumes the tune and the sounds play at; 0 until they are loaded or set.
  static float musicVolume;
  static float soundVolume;

  // The key of theme `senid`'s ball: "ball_texture_id" followed by the id in decimal.
  static std::string ballTextureKey(int senid);
  static int getBallTextureId(int senid);
  static void setBallTextureId(int senid, int id);
  static int getSceneId();
  static void setSceneId(int id);
  // The stored volumes (music 0.4 and sound 0.5 when none is stored); the statics stay as they are.
  static float getGameMusicVolume();
  static float getGameSoundVolume();
  static void setGameMusicVolume(float volume);
  static void setGameSoundVolume(float volume);
  // Loads both statics, with other defaults than the getters: sound 0.8, music 0.5.
  static void refreshVolumes();
  static int getLastShowRateTime();
  // Stores today's day of the month.
  static void refreshLastRateTime();
  static int getPlayTimes();
  // One more game played; the count stops at 1000.
  static void updatePlayTimes();
  // The lane loads the stored volume itself, full when none is stored: without the bowling
  // menu in the chain nothing else would, and the lane would stay silent.
  static void loadLaneSoundVolume();
};

}  // namespace bowling
