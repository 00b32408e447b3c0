#pragma once
#include <array>
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// The developer reset of the probes scene: the A key forgets the values the probes store (and
// only those: the store holds every game's progress). When it starts it asks for a 1280 x 720
// full-screen mode at 120 Hz and logs the modes the display offers.
class reset : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "reset";
  static constexpr std::array<std::string_view, 1> kTestKeys{"suffx"};
  void Start() override;
  void Update() override;
};

}  // namespace devscenes
