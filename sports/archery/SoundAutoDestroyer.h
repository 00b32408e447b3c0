#pragma once
#include <memory>
#include <string_view>

#include "platform/core/Component.h"

namespace sv {
class AudioClip;
}

namespace archery {

// Removes a sound's object once its clip has played through.
class SoundAutoDestroyer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SoundAutoDestroyer";
  std::shared_ptr<const sv::AudioClip> ac;
  void Start() override;
  void killSelf();
  const sv::MethodTable& Methods() const override;
};

}  // namespace archery
