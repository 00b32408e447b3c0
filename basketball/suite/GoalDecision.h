#pragma once
#include <string_view>

#include "basketball/suite/ShotTypes.h"

namespace suite {

// Decides a shot from the contacts of its ball: the board makes it a HOOP shot, the ring turns
// a CLEAR shot into NORMAL, "trigger1" then "trigger2" is a goal, the floor during a flight or
// a stall on the "PlayZone" is a miss. Only a shot in flight can stall.
class GoalDecision {
 public:
  enum class Outcome { NONE, GOAL, MISS };
  static constexpr float kStallSpeed = 0.05f;

  // A launch: a CLEAR shot in flight that has passed nothing.
  void ShootReset();

  Outcome OnCollision(std::string_view tag);
  // Entering a trigger. `slow` is set for "trigger2", which always slows the ball in the net.
  Outcome OnTrigger(std::string_view name, bool& slow);
  Outcome OnStay(std::string_view name, float speed);

  GoalType goalType() const { return goalType_; }
  bool isShooting() const { return isShooting_; }
  bool onGoal() const { return onGoal_; }
  bool passed1() const { return passed1_; }

 private:
  GoalType goalType_ = GoalType::CLEAR;
  bool passed1_ = false;
  bool onGoal_ = false;
  bool isShooting_ = false;
};

}  // namespace suite
