#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace devscenes {

// Moves its object with the A, D, S and W keys (the first held one, in that order, wins),
// turned to face the way it goes. A press on something in the scene logs "Destination Obj" and
// sends the object there: the developer ground is flat and open, so it walks the straight line at
// `speed`, at its own height, until it arrives or a key takes over.
class TestSctipt : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestSctipt";
  float speed = 2;
  std::optional<sv::Vector3> destination;
  void Update() override;

 private:
  bool Steer();
  void PickDestination();
};

}  // namespace devscenes
