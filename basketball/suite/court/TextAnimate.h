#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace suite {

// A text that floats away: shown at a world point (or where it was authored), it drifts each
// physics step, turns upright when it starts turned, and after a short delay fades out and
// hides itself.
class TextAnimate : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TextAnimate";

  sv::Ref<sv::Transform> pivot;
  bool rotate = false;
  bool scale = false;
  float xSpeed = 0;
  float ySpeed = 1;
  float fadeSpeed = 4;
  float fadeDelay = 0.4f;
  sv::Color color;
  sv::Vector3 startPos;
  float timer = 0;

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;
};

}  // namespace suite
