#pragma once

namespace baseball {

// The outcome of a pitch or play. The match's rules engine decides it; the task rules turn it
// into task events, so the enumeration sits here, below both.
enum class EHitResult : int {
  None = -1,
  HomeRun = 0,
  Double = 4,
  Single = 7,
  Popout = 9,
  Lineout = 11,
  FlyOutRunnerOnThirdTags = 14,
  FlyOut = 15,
  GroundOutPossibleDP = 17,
  GroundOutPossibleFieldersChoice = 18,
  GroundOutRunnersAdvance = 19,
  ErrorOneBaseOnFlyBall = 21,
  ErrorOneBaseOnGrounderField = 23,
  Walk = 25,
  Strikeout = 26,
  Foul = 27,
  SafeGoingForExtraBase = 28,
  OutGoingForExtraBase = 29,
  SafeOnSteal = 30,
  OutOnSteal = 31,
  BuntPopout = 32,
  FoulBunt = 33,
  SingleOnBunt = 34,
  InfieldSingle = 35,
  SacrificeBuntRunnersAdvance = 36,
  InfieldInGrounderLeadRunnerOut = 38,
  SafeOnPickoff = 39,
  OutOnPickoff = 40,
  WildPitch = 41,
  PassedBall = 42,
  HitByPitch = 43,
  InfieldSingleInHole = 44,
};

}  // namespace baseball
