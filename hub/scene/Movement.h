#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// Follows the pointer across the screen at the depth it started at, and flashes its icon at
// each press.
class Movement : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Movement";
  static constexpr float kIconTime = 0.3f;
  sv::Ref<sv::GameObject> Icon;

  void Start() override;
  void Update() override;
  void iconOff();
  const sv::MethodTable& Methods() const override;

 private:
  float depth_ = 0;
};

}  // namespace hub
