#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace sv {

// Plays sounds from its object: its clip (once or looping) and any number of one-shots.
// Volume and mute apply at once to what is playing; pitch applies from the next play. A 3D
// source (spatialBlend 1) fades with its distance from the listener and pans to its side.
// Disabling the source stops its sounds.
class AudioSource : public Component {
 public:
  static constexpr std::string_view kClassName = "AudioSource";
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  // Plays the clip whenever the source is enabled.
  bool playOnAwake = false;
  // 0 plays flat (2D), 1 fully placed in the scene (3D).
  float spatialBlend = 0;
  // Full volume up to minDistance; beyond, it falls with the distance, down to what it is at
  // maxDistance.
  float minDistance = 1;
  float maxDistance = 500;

  // Starts the clip from its beginning (again, if it is playing).
  void Play();
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);
  // Stops the clip and the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // The clip or a one-shot is sounding (a paused source is not).
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void StartVoice(std::shared_ptr<const AudioClip> sound, float scale, bool looping, bool main);

  int voice_ = 0;
};

}  // namespace sv
