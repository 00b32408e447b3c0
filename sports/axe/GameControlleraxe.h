#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Templates.h"

namespace axe {

class ButtonCanvas;

// The throw: a press in the lower part of the screen throws an axe straight ahead from the
// point under the finger, while axes are left and the level is open.
class GameControlleraxe : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GameControlleraxe";
  static constexpr const char* kTag = "GameController";

  sv::Template axe;
  float axeOffset = 0.6f;
  float upperTouchLimit = 3.5f;
  sv::Ref<ButtonCanvas> bc;
  sv::Ref<sv::GameObject> StartText;

  void Update() override;
};

}  // namespace axe
