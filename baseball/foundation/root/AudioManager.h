#pragma once
#include <vector>

#include "baseball/foundation/common/MonoInstance.h"
#include "baseball/foundation/common/SoundIds.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace baseball {

// Plays the scene's sounds by id at the volumes of the settings record: BgmMenu at musicOn,
// every other sound and music piece at soundOn (both 0..248). One per scene; each scene lists
// the ids it can play and the source of each.
class AudioManager : public MonoInstance<AudioManager> {
 public:
  static constexpr std::string_view kClassName = "AudioManager";
  std::vector<SoundIds> soundIds;
  std::vector<sv::Ref<sv::AudioSource>> audioSources;  // same index as soundIds

  // Sets the id's volume and starts it, unless it is already playing (then only the volume).
  void PlaySound(SoundIds id);
  // The menu music's volume at once, from a slider position 0..248.
  void SetVolume(float volume);

  // Scene building: a child object named after the id with a source of the id's sound
  // ("Sound/" + name, authored or made; music pieces loop), listed under the id.
  void AddSound(SoundIds id);

 private:
  // The source of the id's first entry (none when that entry has no source).
  sv::AudioSource* SourceOf(SoundIds id) const;

  float len = 248;
};

}  // namespace baseball
