/*
 * Picks the tune for the stored scene id and plays it in a loop at the stored volume. Awake does
 * all the work, so a volume or theme changed later does not reach a tune already playing.
 */
#include "sports/bowling/BackgroundMusicPlayer.h"

#include <array>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "sports/bowling/GamePreference.h"

namespace bowling {

const char* SoundConst::tunePath(int sceneId) {
  static constexpr std::array<const char*, 7> kTunes = {
      "sound/city", "sound/colourful", "sound/reality", "sound/dance",
      "sound/horrible", "sound/desert", "sound/grassland"};
  return sceneId >= 0 && sceneId < static_cast<int>(kTunes.size()) ? kTunes[sceneId]
                                                                     : "sound/reality";
}

std::shared_ptr<const sv::AudioClip> SoundConst::getSceneBackgroundMusic(int sceneId) {
  return sv::AudioClip::Load(tunePath(sceneId));
}

void BackgroundMusicPlayer::Awake() {
  const float volume = GamePreference::getGameMusicVolume();
  // Leaves before a clip is loaded or a source is added.
  if (volume < kQuietest) return;
  auto* source = gameObject()->GetComponent<sv::AudioSource>();
  // An AudioSource already on the object is reused.
  if (!source) source = gameObject()->AddComponent<sv::AudioSource>();
  source->clip = SoundConst::getSceneBackgroundMusic(GamePreference::getSceneId());
  source->loop = true;
  source->volume = volume;
  source->Play();
}

}  // namespace bowling
