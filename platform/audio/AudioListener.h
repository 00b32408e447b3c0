#pragma once
#include "platform/core/Component.h"

namespace sv {

// The ears of the scene, usually on the main camera: 3D sources are heard from where it is.
// Its volume is global: it scales every sound and survives scene loads.
class AudioListener : public Component {
 public:
  static constexpr std::string_view kClassName = "AudioListener";
  static float volume();
  // Clamped to [0, 1].
  static void SetVolume(float volume);
  // The listener enabled most recently, if it is still enabled.
  static AudioListener* current();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace sv
