#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace axe {

class AxeController;

// On the axe's blade: passes what the blade touches to the axe.
class BladeProxy : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "BladeProxy";

  sv::Ref<AxeController> script;

  void OnTriggerEnter(sv::Collider& other) override;
};

}  // namespace axe
