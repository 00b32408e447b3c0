/*
 * Holds a game template's fixed values and its current state and level. The state lives in one
 * GameManager reached through instance(); its fields are public and change without a check, so
 * callers keep the order of states themselves.
 */
#pragma once
#include <string_view>

#include "platform/math/Vector3.h"

namespace kits::ArcherGameManager {

// The constants of the finger-driven game template.
struct Constants {
  static constexpr std::string_view GameControllerTag = "GameController";
  static constexpr std::string_view EndTag = "End";
  static constexpr std::string_view ColorTag = "Color";
  static constexpr float RestartWaitTime = 0.75f;
  static constexpr float DefaultTrailTime = 0.75f;
  static constexpr float MoveDelay = 0.01f;
  static constexpr std::string_view LevelText = "Level ";
  static inline const sv::Vector3 DefaultPlayerPosition{100, 100, 0};
};

enum class GameState {
  NotStartedState = 0,
  PlayState = 1,
  FingerInState = 2,
  FingerOutState = 3,
  PlayingState = 4,
  CompletedState = 5,
  FailedState = 6,
};

// The template's one state holder, made on first use.
class GameManager {
 public:
  // Keep the result as a reference: the class can still be copied, and changes to a copy do not
  // reach the shared state.
  static GameManager& instance() {
    static GameManager manager;
    return manager;
  }

  GameState CurrentGameState = GameState::NotStartedState;
  int CurrentLevel = 0;

 private:
  GameManager() = default;
};

}  // namespace kits::ArcherGameManager
