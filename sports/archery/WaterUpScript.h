#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace archery {

// The water of a basin: each stone dropped into it raises it, easing 5 % of the way each
// frame, by half a unit for the first stone and a unit for the second; a third stone leaves it.
class WaterUpScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "WaterUpScript";
  // Shared by the scene's water, lever and movers; cleared when the water's scene starts.
  static bool isWaterUp;
  static int noOfBallHitz;
  sv::Vector3 end1, end2;
  void Start() override;
  void Update() override;
  // A stone has fallen into the basin.
  static void StoneFell();
};

}  // namespace archery
