#pragma once
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sports/soccer/KeeperLevels.h"

namespace soccer {

// Walks the goalkeeper sideways while a move button is held, at its level's walking speed,
// between the posts.
class GoalKeeperRootMotion : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalKeeperRootMotion";
  static constexpr float kMaxX = 3.3f;

  static sv::Ref<GoalKeeperRootMotion> share;

  float baseSpeed = 0.4f;
  bool _shouldMove = true;
  std::optional<LevelGK> _levelGK;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
};

}  // namespace soccer
