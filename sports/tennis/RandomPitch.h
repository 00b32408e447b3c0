#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class AudioSource;
}

namespace tennis {

// Gives each racket sound a slightly different pitch: `Set` before each play.
class RandomPitch : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RandomPitch";
  float min = 0.9f, max = 1.1f;
  sv::Ref<sv::AudioSource> source;  // its object's, found when it starts
  void Start() override;
  void Set();
  const sv::MethodTable& Methods() const override;
};

}  // namespace tennis
