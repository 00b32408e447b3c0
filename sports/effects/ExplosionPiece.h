#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace sports {

// One flying piece of a blown-apart mesh: it moves, spins and falls under gravity.
class ExplosionPiece : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ExplosionPiece";

  sv::Vector3 velocity;
  sv::Vector3 spin;  // degrees per second about the world axes

  void Update() override;
};

}  // namespace sports
