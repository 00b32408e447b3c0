#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/ui2d/UIEventReceiver.h"

namespace kits {
class Joystick;
class RagdollController;
}  // namespace kits

namespace devscenes {

// Walks the ragdoll kit's figure by the virtual joystick (thumb up is away from the camera)
// while it stands, and plays walk or idle to match.
class StickWalker : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "StickWalker";
  float speed = 2;

  sv::Ref<kits::RagdollController> controller;
  sv::Ref<kits::Joystick> pad;

  void Start() override;
  void Update() override;

  sv::Vector3 stick;

 private:
  bool walking = false;
};

// A button of the 2D toolkit that lets the figure die or get up again.
class RagdollSwitch : public sv::Component, public sv::UIEventReceiver {
 public:
  static constexpr std::string_view kClassName = "RagdollSwitch";
  sv::Ref<kits::RagdollController> controller;
  void OnClick() override;
};

}  // namespace devscenes
