/*
 * Reads and writes the game's settings in the preference store, with a default for what isn't
 * stored yet. The volumes also live in two statics: the setters change static and store together,
 * `refreshVolumes` and `loadLaneSoundVolume` copy from the store, and the getters bypass the
 * statics. Defaults belong to the reader, so with nothing stored the sound volume is 0.5, 0.8 or 1
 * depending on the function called.
 */
#include "sports/bowling/GamePreference.h"

#include <algorithm>
#include <ctime>

#include "platform/prefs/Prefs.h"

namespace bowling {

float GamePreference::musicVolume = 0;
float GamePreference::soundVolume = 0;

std::string GamePreference::ballTextureKey(int senid) {
  return BALL_TEXTURE_ID + std::to_string(senid);
}

int GamePreference::getBallTextureId(int senid) {
  return sv::Prefs::GetInt(ballTextureKey(senid), 0);
}

void GamePreference::setBallTextureId(int senid, int id) {
  sv::Prefs::SetInt(ballTextureKey(senid), id);
}

int GamePreference::getSceneId() { return sv::Prefs::GetInt(SCENE_ID, kDefaultSceneId); }

void GamePreference::setSceneId(int id) { sv::Prefs::SetInt(SCENE_ID, id); }

float GamePreference::getGameMusicVolume() { return sv::Prefs::GetFloat(MUSIC_VOLUME, 0.4f); }

float GamePreference::getGameSoundVolume() { return sv::Prefs::GetFloat(SOUND_VOLUME, 0.5f); }

void GamePreference::setGameMusicVolume(float volume) {
  musicVolume = volume;
  sv::Prefs::SetFloat(MUSIC_VOLUME, volume);
}

void GamePreference::setGameSoundVolume(float volume) {
  soundVolume = volume;
  sv::Prefs::SetFloat(SOUND_VOLUME, volume);
}

void GamePreference::refreshVolumes() {
  soundVolume = sv::Prefs::GetFloat(SOUND_VOLUME, 0.8f);
  musicVolume = sv::Prefs::GetFloat(MUSIC_VOLUME, 0.5f);
}

int GamePreference::getLastShowRateTime() { return sv::Prefs::GetInt(LAST_SHOW_RATE_TIME, 0); }

void GamePreference::refreshLastRateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // Only the day, 1 to 31, is kept, so the same day of two months looks alike, while the default 0
  // of `getLastShowRateTime` equals no real day.
  sv::Prefs::SetInt(LAST_SHOW_RATE_TIME, local.tm_mday);
}

int GamePreference::getPlayTimes() { return sv::Prefs::GetInt(PLAY_TIMES, 0); }

void GamePreference::updatePlayTimes() {
  sv::Prefs::SetInt(PLAY_TIMES, std::min(getPlayTimes() + 1, kMostPlayTimes));
}

// Touches the sound volume only; `musicVolume` keeps its value.
void GamePreference::loadLaneSoundVolume() {
  soundVolume = sv::Prefs::GetFloat(SOUND_VOLUME, 1.0f);
}

}  // namespace bowling
