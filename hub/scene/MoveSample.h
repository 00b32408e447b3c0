#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// The bottle-opening show: the bottle slides in, tips over, lets its contents out as
// particles, rights itself, slides away and uncovers a canvas. Each step starts when the one
// before it ends.
class MoveSample : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MoveSample";
  // A step's length when the show gives none.
  static constexpr float kStepTime = 1;

  sv::Ref<sv::GameObject> BottleObjects;
  sv::Ref<sv::GameObject> particles;
  sv::Ref<sv::GameObject> canvas;
  sv::Ref<sv::GameObject> internalParticle;
  sv::Ref<sv::GameObject> image;

  void Start() override;
  void RotateMe();
  void StartParticles();
  void EnableCanvas();
  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
