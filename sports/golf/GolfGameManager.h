#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "sports/golf/GolfTypes.h"

namespace golf {

// The golf state that outlives the scene's reloads: where the level stands, and the level
// chosen with a level button.
class GolfGameManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GolfGameManager";
  static sv::Ref<GolfGameManager> singleton;

  GolfGameStatus gameStatus = GolfGameStatus::None;
  int currentLevelIndex = 0;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace golf
