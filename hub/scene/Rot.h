#pragma once
#include "platform/core/Component.h"

namespace hub {

// Spins its object about its own forward axis by a fixed angle every frame.
class Rot : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Rot";
  float speed = 0.1f;  // degrees per frame
  void Update() override;
};

}  // namespace hub
