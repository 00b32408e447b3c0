/*
 * Keeps one audio source per sound name in two maps, effects and background, and plays through
 * them. SourceFor makes a source when its name is first asked for and hands it out again
 * afterwards. Playing a sound, pausing and the temporary turn-off finish with recheckAllSound,
 * which announces the two switches and applies them to both maps. The shared reference is set in
 * Awake, so it is usable only after that.
 */
#include "sports/soccer/SoundManager.h"

#include <array>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace soccer {

sv::Ref<SoundManager> SoundManager::share;
sv::Event<bool, bool> SoundManager::EventRecheckAllSound;

const char* SoundManager::PathOf(SOUND_NAME name) {
  // Indexed by the enum's value, so the order must follow SOUND_NAME exactly: Button is 5 and
  // gives the sixth path. The last entry fills the place of None, which getSound answers before
  // coming here.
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

sv::AudioSource& SoundManager::SourceFor(Sources& sources, SOUND_NAME name) {
  // Indexing adds an empty reference for a new name, and the block below fills it.
  sv::Ref<sv::AudioSource>& stored = sources[name];
  if (!stored) {
    auto& holder = *sv::GameObject::Create("AudioSource", transform());
    holder.SetName("Sound" + std::to_string(static_cast<int>(name)));
    stored = holder.AddComponent<sv::AudioSource>();
    stored->clip = getSound(name);
  }
  return *stored;
}

void SoundManager::playSoundSFX(SOUND_NAME name) {
  SourceFor(soundSFX, name).Play();
  // A source made just now has not had the switch applied yet; without this it would be heard with
  // effects off.
  recheckAllSound();
}

void SoundManager::playSoundBackGround(SOUND_NAME name) {
  // Asking again for the current tune returns here, so it plays on instead of starting over.
  if (name == currentThemeSound) return;
  if (auto it = soundBG.find(currentThemeSound); it != soundBG.end() && it->second) {
    it->second->Stop();
  }
  currentThemeSound = name;
  if (name == SOUND_NAME::None) return;
  sv::AudioSource& source = SourceFor(soundBG, name);
  source.loop = true;
  source.Play();
  recheckAllSound();
}

void SoundManager::Mute(Sources& sources, bool mute) {
  for (auto& [name, source] : sources) {
    if (source) source->mute = mute;
  }
}

void SoundManager::Clear(Sources& sources) {
  for (auto& [name, source] : sources) {
    if (!source) continue;
    source->Stop();
    sv::GameObject::Destroy(source->gameObject());
  }
  sources.clear();
}

void SoundManager::clearAll() {
  Clear(soundSFX);
  Clear(soundBG);
  // Without this reset, asking for the tune that was playing would count as a repeat in
  // playSoundBackGround and stay silent.
  currentThemeSound = SOUND_NAME::None;
}

void SoundManager::recheckAllSound() {
  EventRecheckAllSound.Raise(isBGMusicOn, isSFXOn);
  Mute(soundBG, !isBGMusicOn);
  Mute(soundSFX, !isSFXOn);
}

// The switches stay as they are, so the next recheckAllSound lifts this muting if the background
// is on.
void SoundManager::muteAllBGMusic() { Mute(soundBG, true); }
void SoundManager::unMuteAllCurrentBGMusic() { Mute(soundBG, !isBGMusicOn); }
void SoundManager::muteAllSFXMusic() { Mute(soundSFX, true); }
void SoundManager::unMuteAllCurrentSFX() { Mute(soundSFX, !isSFXOn); }

void SoundManager::turnOffSoundTemporary() {
  _backUpStateSFX = isSFXOn;
  isSFXOn = false;
  recheckAllSound();
}

void SoundManager::recoverSoundState() {
  isSFXOn = _backUpStateSFX;
  recheckAllSound();
}

void SoundManager::OnApplicationPause(bool paused) {
  sv::Debug::Log("Pause : " + std::string(paused ? "True" : "False"));
  if (paused) {
    _backUpStateSFX = isSFXOn;
    _backUpStateBG = isBGMusicOn;
    isSFXOn = isBGMusicOn = false;
  } else {
    isSFXOn = _backUpStateSFX;
    isBGMusicOn = _backUpStateBG;
  }
  recheckAllSound();
}

const sv::MethodTable& SoundManager::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<SoundManager>()
          .Add("onClick_Button", &SoundManager::onClick_Button)
          .Add("clearAll", &SoundManager::clearAll);
  return table;
}

}  // namespace soccer
