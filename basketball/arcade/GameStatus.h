#pragma once

namespace arcade {

// Where a stage is: throwing is allowed only in Status_Normal.
enum class GameStatus {
  Status_Normal = 0,
  Status_CountDown = 1,
  Status_Pause = 2,
  Status_LevelUp = 3,  // the stage is won
  Status_Over = 4,     // the stage is failed
};

// Which way the sliding basket goes: Move_Left makes its local x grow.
enum class MoveDirection { Move_Left = 0, Move_Right = 1 };

}  // namespace arcade
