#pragma once
#include <array>
#include <string_view>

#include "platform/core/Component.h"

namespace archery {

// Poses a person of a layout: plays, when the scene starts, the clip named after its state.
class CharAnimSelector : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "CharAnimSelector";
  enum class StateName {
    Idle, OneApple, TwoApple, OneTwoApple, HandSeaSaw, HandSeaSaw2, AppleLR, AppleRL, WalkRight,
    Sitting, WalkFront, HandUpDown, PoseStand, LeanFront, LeanFront2, LeanFront3, Sit, SimpleStand
  };
  StateName AnimState = StateName::Idle;
  static std::string_view Name(StateName state);
  void Start() override;
};

}  // namespace archery
