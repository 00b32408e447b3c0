#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace arcade {

// The stage's pause button: it shows the pause layer while play is on.
class Arcade_GameUIController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_GameUIController";

  sv::Ref<sv::GameObject> pauseLayer;

  void PauseBtnCallback();
  void resume();

  const sv::MethodTable& Methods() const override;
};

}  // namespace arcade
