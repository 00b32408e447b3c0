#pragma once

namespace baseball {

// The nine coach upgrades; purchases number them from 1 (category + 1).
enum class EUpgradeCategory : int {
  HittingCoach = 0,
  BaseCoach = 1,
  Trainer = 2,
  PitchingCoach = 3,
  PitchCalling = 4,
  CatcherArm = 5,
  InfieldHands = 6,
  OutfieldHands = 7,
  OutfieldArms = 8,
};

}  // namespace baseball
