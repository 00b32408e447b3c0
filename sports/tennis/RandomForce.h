#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace tennis {

// Throws its body once in a random direction when it starts, with a force between 0.7 and 1.4
// times `force`: the pieces of a burst.
class RandomForce : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RandomForce";
  float force = 1;
  void Start() override;
  // A random value in [-1, 1].
  static float GetRandom();
};

}  // namespace tennis
