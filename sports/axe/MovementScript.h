#pragma once
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Tween.h"

namespace axe {

// A target's motion: back and forth along its x (or y) axis without end, and a spin about its
// own forward axis at a speed drawn from `rotVal`.
class MovementScript : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MovementScript";

  bool rotate = false;
  bool X = false;
  bool Y = false;
  sv::Vector2 rotVal{30, 90};  // degrees per second: minimum, maximum
  float moveXVal = 0;
  float moveYVal = 0;
  float moveTime = 1;
  bool dontDestroy = false;  // keeps moving after a hit
  float rot = 0;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  sv::Tween motion_;
};

}  // namespace axe
