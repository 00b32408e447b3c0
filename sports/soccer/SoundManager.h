#pragma once
#include <map>
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioClip;
class AudioSource;
}  // namespace sv

namespace soccer {

enum class SOUND_NAME {
  Shoot, GoalKeeper_Catch, Whistle, Crowd_Goal, Crowd_Out, Button, Ball_Hit_Bar, Ball_Hit_Net,
  Ball_Hit_Player_Wall, Ball_Hit_Goal, Ball_Hit_Goal_Extra, BG_Crowd, BG_Menu, BG_Menu1, None
};

// The soccer scenes' effects: one sound object per name, made on first use and reused, muted
// when effects are off.
class SoundManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SoundManager";
  static sv::Ref<SoundManager> share;
  static sv::Event<bool, bool> EventRecheckAllSound;  // background on, effects on

  bool isSFXOn = true;
  bool isBGMusicOn = true;

  void Awake() override { share = this; }
  void playSoundSFX(SOUND_NAME name);
  // The clip stored for the name (none for None).
  static std::shared_ptr<const sv::AudioClip> getSound(SOUND_NAME name);
  static const char* PathOf(SOUND_NAME name);
  void recheckAllSound();

 private:
  std::map<SOUND_NAME, sv::Ref<sv::AudioSource>> soundSFX;
};

}  // namespace soccer
