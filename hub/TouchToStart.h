#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// A "touch to start" overlay: holds the scene almost still until it is pressed, then swaps the
// menu for the game play objects.
class TouchToStart : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TouchToStart";
  // Not zero, so that routines and tweens counting scaled time still creep instead of dying.
  static constexpr float kHeldTimeScale = 0.00001f;

  sv::Ref<sv::GameObject> Menu;
  sv::Ref<sv::GameObject> gamePlay;

  void Start() override;
  void OnClick();
  const sv::MethodTable& Methods() const override;
};

}  // namespace hub
