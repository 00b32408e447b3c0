#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace soccer {

// Marks a scene as the rugby variant of the kick: its kicker takes the far spots (20 to 30 m
// out) and its kick off the figure's hands (Shoot::disableTouch) plays the figure's kick and
// swaps the ball in the hands for the flying one.
class RugbyManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RugbyManager";

  static sv::Ref<RugbyManager> Instance;
  bool rugbyScene = false;

  // A rugby scene is active.
  static bool Active() { return Instance && Instance->rugbyScene; }

  void Awake() override { Instance = this; }
  void OnEnable() override { rugbyScene = true; }
};

}  // namespace soccer
