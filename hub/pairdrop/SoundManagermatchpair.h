#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioClip;
class AudioSource;
}  // namespace sv

namespace hub {

// The pair drop's sounds: a merge that worked and one that was refused.
class SoundManagermatchpair : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SoundManagermatchpair";
  using Clip = std::shared_ptr<const sv::AudioClip>;
  static sv::Ref<SoundManagermatchpair> instance;

  sv::Ref<sv::AudioSource> soundsAudioSource;
  Clip MergeSuccessSound;
  Clip MergeFailSound;

  void Start() override;
  void PlayOneShot(const Clip& clip);
};

}  // namespace hub
