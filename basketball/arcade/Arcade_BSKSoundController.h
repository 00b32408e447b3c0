#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioClip;
}

namespace arcade {

// The arcade game's sound effects, played once each on its object's audio source at the
// volume the sound switch gives.
class Arcade_BSKSoundController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKSoundController";
  static sv::Ref<Arcade_BSKSoundController> data;

  std::shared_ptr<const sv::AudioClip> button;
  std::shared_ptr<const sv::AudioClip> getCoins;

  void Awake() override;
  // Volume 1 while the sound switch is on, else 0.
  void CheckAudioStatus();
  void playButton();
  void playGetCoins();

 private:
  void PlayOnce(const std::shared_ptr<const sv::AudioClip>& clip);
};

}  // namespace arcade
