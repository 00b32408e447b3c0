#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// A ring that shrinks toward the ball: inside its good size range it hides itself and turns the
// small mesh green, outside it shows itself and turns the small mesh red.
class BaseBallRing : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BaseBallRing";
  static constexpr float kGoodMin = 8;
  static constexpr float kGoodMax = 13;

  sv::Ref<sv::GameObject> SmallMesh;
  void Update() override;
};

}  // namespace hub
