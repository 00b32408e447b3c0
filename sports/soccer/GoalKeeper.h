#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace soccer {

// The goalkeeper on the goal line. Each turn puts it back where it stood when the scene began.
class GoalKeeper : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalKeeper";
  static sv::Ref<GoalKeeper> share;

  void Awake() override;
  void reset();

 private:
  sv::Vector3 home_;
  sv::Quaternion homeRotation_;
};

// Who moves the keeper sideways: the computer (the player kicks) or the player.
class GoalKeeperHorizontalFly : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalKeeperHorizontalFly";
  static sv::Ref<GoalKeeperHorizontalFly> share;

  bool IsAIControl = true;

  void Awake() override { share = this; }
  void reset() {}
};

}  // namespace soccer
