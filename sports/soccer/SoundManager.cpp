#include "sports/soccer/SoundManager.h"

#include <array>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace soccer {

sv::Ref<SoundManager> SoundManager::share;
sv::Event<bool, bool> SoundManager::EventRecheckAllSound;

const char* SoundManager::PathOf(SOUND_NAME name) {
  static constexpr std::array<const char*, 15> kPaths{
      "Sound/shoot",         "Sound/goalkeeper_catch",      "Sound/whistle",
      "Sound/crowd_goal",    "Sound/crowd_out",             "Sound/button",
      "Sound/ball_hit_bar",  "Sound/ball_hit_net",          "Sound/ball_hit_player_wall",
      "Sound/ball_hit_goal_signal", "Sound/ball_hit_goal_extra_signal", "Sound/BG_crowd",
      "Sound/BG_Football_Menu", "Sound/BG_Football_Fast",   ""};
  return kPaths[static_cast<size_t>(name)];
}

std::shared_ptr<const sv::AudioClip> SoundManager::getSound(SOUND_NAME name) {
  if (name == SOUND_NAME::None) return nullptr;
  return sv::AudioClip::Load(PathOf(name));
}

void SoundManager::playSoundSFX(SOUND_NAME name) {
  sv::Ref<sv::AudioSource>& stored = soundSFX[name];
  if (!stored) {
    auto& holder = *sv::GameObject::Create("AudioSource", transform());
    holder.SetName("Sound" + std::to_string(static_cast<int>(name)));
    stored = holder.AddComponent<sv::AudioSource>();
    stored->clip = getSound(name);
  }
  stored->Play();
  recheckAllSound();
}

void SoundManager::recheckAllSound() {
  EventRecheckAllSound.Raise(isBGMusicOn, isSFXOn);
  for (auto& [name, source] : soundSFX) {
    if (source) source->mute = !isSFXOn;
  }
}

}  // namespace soccer
