#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Animation;
}

namespace archery {

// A ball hanging from a bamboo lever: the first arrow into it tips the lever, which drops its
// stone into the basin. The ball's name changes so that it answers once.
class WaterBallScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "WaterBallScript";
  static constexpr const char* kDown = "Down";
  sv::Ref<sv::Animation> Bamboo;
  void OnCollisionEnter(const sv::Collision& collision) override;
};

}  // namespace archery
