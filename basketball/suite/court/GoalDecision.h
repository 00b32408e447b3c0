#pragma once
#include <string_view>

#include "basketball/suite/court/ShotTypes.h"

namespace suite {

// Decides a shot from the contacts of its ball: the board makes it a HOOP shot, the ring turns
// a CLEAR shot into NORMAL, "trigger1" then "trigger2" is a goal, the floor during a flight or
// a stall on the "PlayZone" is a miss. Only a shot in flight can stall. A ball that comes to
// rest anywhere else (on the back of the rim, wedged between rim and board) or stays in play
// too long is a miss too, so every shot ends.
class GoalDecision {
 public:
  enum class Outcome { NONE, GOAL, MISS };
  static constexpr float kStallSpeed = 0.05f;
  // A ball slower than kRestSpeed for kRestSeconds has come to rest; no shot lasts longer than
  // kLongestShot (the longest arc flies 1.5 s, a ball rolling on the rim a few more).
  static constexpr float kRestSpeed = 0.15f;
  static constexpr float kRestSeconds = 1.0f;
  static constexpr float kLongestShot = 8.0f;

  // A launch: a CLEAR shot in flight that has passed nothing.
  void ShootReset();

  Outcome OnCollision(std::string_view tag);
  // Entering a trigger. `slow` is set for "trigger2", which always slows the ball in the net.
  Outcome OnTrigger(std::string_view name, bool& slow);
  Outcome OnStay(std::string_view name, float speed);
  // A physics step of `dt` seconds with the ball at `speed`.
  Outcome OnStep(float dt, float speed);

  GoalType goalType() const { return goalType_; }
  bool isShooting() const { return isShooting_; }
  bool onGoal() const { return onGoal_; }
  bool passed1() const { return passed1_; }

 private:
  GoalType goalType_ = GoalType::CLEAR;
  bool passed1_ = false;
  bool onGoal_ = false;
  bool isShooting_ = false;
  float inPlay_ = 0;
  float atRest_ = 0;
};

}  // namespace suite
