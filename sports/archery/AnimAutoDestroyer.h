#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace archery {

// Removes an effect once its animation has played: after as many seconds as clips are playing
// when it starts (one for a single clip), at once when none plays.
class AnimAutoDestroyer : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AnimAutoDestroyer";
  void Start() override;
};

}  // namespace archery
