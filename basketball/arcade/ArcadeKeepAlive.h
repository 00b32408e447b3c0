#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace arcade {

// Rides on an object kept across scene loads (the boot screen's music player) and lets it go
// once a scene that is not the arcade's is active, so the arcade's music does not play on into
// the next game of the chain. An arcade scene is known by its configuration.
class ArcadeKeepAlive : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ArcadeKeepAlive";

  void Update() override;
};

}  // namespace arcade
