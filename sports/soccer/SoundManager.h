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

// The soccer scenes' sounds: one sound object per name, made on first use and reused; the
// background tunes loop. Effects and background are muted by their own switches, and both go
// quiet while the application is paused.
class SoundManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SoundManager";
  static sv::Ref<SoundManager> share;
  static sv::Event<bool, bool> EventRecheckAllSound;  // background on, effects on

  bool isSFXOn = true;
  bool isBGMusicOn = true;
  SOUND_NAME currentThemeSound = SOUND_NAME::None;
  SOUND_NAME themeAtStart = SOUND_NAME::None;  // scene setting: the background from the start

  void Awake() override { share = this; }
  void Start() override { playSoundBackGround(themeAtStart); }
  void OnApplicationPause(bool paused) override;

  void playSoundSFX(SOUND_NAME name);
  // Plays `name` looping as the background (the one before it stops).
  void playSoundBackGround(SOUND_NAME name);
  // The clip stored for the name (none for None).
  static std::shared_ptr<const sv::AudioClip> getSound(SOUND_NAME name);
  static const char* PathOf(SOUND_NAME name);
  void recheckAllSound();
  void muteAllBGMusic();
  void unMuteAllCurrentBGMusic();
  void muteAllSFXMusic();
  void unMuteAllCurrentSFX();
  // Effects off for a while (the flags are kept), and back as they were.
  void turnOffSoundTemporary();
  void recoverSoundState();
  void onClick_Button() { playSoundSFX(SOUND_NAME::Button); }
  // Stops and removes every sound object made so far; the background is none until the next.
  void clearAll();

  const sv::MethodTable& Methods() const override;

 private:
  using Sources = std::map<SOUND_NAME, sv::Ref<sv::AudioSource>>;
  sv::AudioSource& SourceFor(Sources& sources, SOUND_NAME name);
  static void Mute(Sources& sources, bool mute);
  static void Clear(Sources& sources);

  Sources soundSFX, soundBG;
  bool _backUpStateSFX = true, _backUpStateBG = true;
};

}  // namespace soccer
