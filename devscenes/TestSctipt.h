#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// Moves its object with the A, D, S and W keys (the first held one, in that order, wins),
// turned to face the way it goes; a press on something in the scene logs "Destination Obj".
class TestSctipt : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestSctipt";
  float speed = 2;
  void Update() override;
};

}  // namespace devscenes
