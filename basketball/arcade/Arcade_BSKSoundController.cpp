#include "basketball/arcade/Arcade_BSKSoundController.h"

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "platform/audio/AudioSource.h"

namespace arcade {

sv::Ref<Arcade_BSKSoundController> Arcade_BSKSoundController::data;

void Arcade_BSKSoundController::Awake() { data = this; }

void Arcade_BSKSoundController::CheckAudioStatus() {
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  if (sv::AudioSource* source = GetComponent<sv::AudioSource>()) {
    source->volume = config && config->IsAudioOn() ? 1.0f : 0.0f;
  }
}

void Arcade_BSKSoundController::playButton() { PlayOnce(button); }
void Arcade_BSKSoundController::playGetCoins() { PlayOnce(getCoins); }

void Arcade_BSKSoundController::PlayOnce(const std::shared_ptr<const sv::AudioClip>& clip) {
  CheckAudioStatus();
  sv::AudioSource* source = GetComponent<sv::AudioSource>();
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace arcade
