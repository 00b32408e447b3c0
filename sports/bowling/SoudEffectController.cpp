/*
 * Turns the request number left in the static soundToPlay into a playing clip. Update sends the
 * matching message by name, the handler passes its clip to Play, and Play uses the AudioSource on
 * the same object. There is one slot for requests, so a second one made before the next Update
 * replaces the first.
 */
#include "sports/bowling/SoudEffectController.h"

#include "platform/audio/AudioSource.h"
#include "sports/bowling/GamePreference.h"

namespace bowling {

int SoudEffectController::soundToPlay = SOUND_NONE;

// The static request outlives the component, so one left from an earlier scene is dropped here.
// The on/off state is read once, and a volume of exactly kAudible counts as off.
void SoudEffectController::Awake() {
  soundToPlay = SOUND_NONE;
  soundon = GamePreference::soundVolume > kAudible;
}

// A request made while the sounds are off waits: it is neither played nor dropped.
void SoudEffectController::Update() {
  if (!soundon) return;
  if (soundToPlay == SOUND_STRIKE) SendMessage("playStrikeSound");
  if (soundToPlay == SOUND_TURKEY) SendMessage("playTurkeySound");
  if (soundToPlay == SOUND_SPARE) SendMessage("playSpareSound");
  soundToPlay = SOUND_NONE;
}

void SoudEffectController::playStrikeSound() { Play(strikeSound); }
void SoudEffectController::playSpareSound() { Play(spareSound); }
void SoudEffectController::playTurkeySound() { Play(turkeySound); }

void SoudEffectController::Play(const std::shared_ptr<const sv::AudioClip>& sound) {
  auto* source = GetComponent<sv::AudioSource>();
  if (!source) return;
  source->clip = sound;
  // Read at each play, so a changed volume applies to the next sound, unlike soundon.
  source->volume = GamePreference::soundVolume;
  source->Play();
}

const sv::MethodTable& SoudEffectController::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<SoudEffectController>()
          .Add("playStrikeSound", &SoudEffectController::playStrikeSound)
          .Add("playSpareSound", &SoudEffectController::playSpareSound)
          .Add("playTurkeySound", &SoudEffectController::playTurkeySound)
          .Add("playThrowBall", &SoudEffectController::playThrowBall);
  return table;
}

}  // namespace bowling
