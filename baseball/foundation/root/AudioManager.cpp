/*
 * Keeps a scene's sounds in two parallel lists, ids and sources, which AddSound fills together and
 * playback searches by id. Volume levels from the settings or the slider are divided by len to
 * give the source's 0 to 1 range.
 */
#include "baseball/foundation/root/AudioManager.h"

#include <string>

#include "baseball/foundation/save/StoreManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

// Relies on the enum's order: music ids must stay at BgmMenu or after it.
bool IsMusic(SoundIds id) { return id >= SoundIds::BgmMenu; }

}  // namespace

sv::AudioSource* AudioManager::SourceOf(SoundIds id) const {
  for (size_t i = 0; i < soundIds.size() && i < audioSources.size(); ++i) {
    if (soundIds[i] == id) return audioSources[i].get();
  }
  return nullptr;
}

void AudioManager::PlaySound(SoundIds id) {
  sv::AudioSource* source = SourceOf(id);
  if (!source) return;
  // Without a save (a scene run without the root object) sounds play at full volume.
  const StoreManager* store = StoreManager::Current();
  // A level of 124 gives volume 0.5.
  const int level = !store                  ? static_cast<int>(len)
                    : id == SoundIds::BgmMenu ? store->settingData->musicOn
                                              : store->settingData->soundOn;
  source->volume = static_cast<float>(level) / len;
  if (!source->isPlaying()) source->Play();
}

void AudioManager::SetVolume(float volume) {
  for (size_t i = 0; i < soundIds.size() && i < audioSources.size(); ++i) {
    // An entry without a source is passed over and the search goes on.
    if (soundIds[i] == SoundIds::BgmMenu && audioSources[i]) {
      audioSources[i]->volume = volume / len;
      return;
    }
  }
}

void AudioManager::AddSound(SoundIds id) {
  const std::string name(SoundIdName(id));
  sv::GameObject* holder = sv::GameObject::Create(name, transform());
  auto* source = holder->AddComponent<sv::AudioSource>();
  source->clip = sv::AudioClip::Load("Sound/" + name);
  source->loop = IsMusic(id);
  // Both lists must grow together, or ids would point to the wrong sources.
  soundIds.push_back(id);
  audioSources.push_back(source);
}

}  // namespace baseball
