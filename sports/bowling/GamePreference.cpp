#include "sports/bowling/GamePreference.h"

#include "platform/prefs/Prefs.h"

namespace bowling {

float GamePreference::soundVolume = 0;

std::string GamePreference::ballTextureKey(int senid) {
  return BALL_TEXTURE_ID + std::to_string(senid);
}

int GamePreference::getBallTextureId(int senid) {
  return sv::Prefs::GetInt(ballTextureKey(senid), 0);
}

int GamePreference::getSceneId() { return sv::Prefs::GetInt(SCENE_ID, kDefaultSceneId); }

void GamePreference::loadLaneSoundVolume() {
  soundVolume = sv::Prefs::GetFloat(SOUND_VOLUME, 1.0f);
}

}  // namespace bowling
