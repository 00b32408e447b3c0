#pragma once
#include "platform/core/Event.h"

namespace soccer {

// Where a shot ended, as the goal judge decides it.
enum class Area {
  Top = 0,
  Left = 1,
  Right = 2,
  Normal = 3,
  CornerLeft = 4,
  CornerRight = 5,
  None = 6
};

// Raised once per shot: whether it was a goal, and where it went in.
using GoalEvent = sv::Event<bool, Area>;

}  // namespace soccer
