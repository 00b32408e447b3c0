#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace arcade {

// Starts the animators of two scene objects, B1 and B2, while the stage's basket slides.
class AnimatorController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AnimatorController";

  sv::Ref<sv::GameObject> B1;
  sv::Ref<sv::GameObject> B2;

  void Update() override;
};

}  // namespace arcade
