#pragma once
#include "platform/core/Component.h"

namespace hub {

// Removes a one-shot effect once its particles, children included, have all died; or only
// hides it, so a pool can play it again.
class AutoDestructPart : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "AutoDestructPart";
  static constexpr float kCheckEvery = 0.5f;
  bool OnlyDeactivate = false;

  void OnEnable() override;

 private:
  sv::Routine CheckIfAlive();
};

}  // namespace hub
