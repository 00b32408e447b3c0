#pragma once
#include <string>

namespace baseball {

// The transitions between match states. BatterChoices is declared and used by no state.
enum class Transition : int {
  NullTransition = 0,
  HitBall = 1,
  HitLose = 2,
  ThrowBall = 3,
  Restart = 4,
  ProcessFinish = 5,
  BallInAir = 6,
  CaughtOnFly = 7,
  HitLand = 8,
  HitInfield = 9,
  HitOutfield = 10,
  WatingInfield = 11,
  EndOfInning = 12,
  BatterInfo = 13,
  PitherInfo = 14,
  BatterChoices = 15,
  Stealing = 16,
  GoExtraBase = 17,
  WildPitch = 18,
  ErrorBall = 19,
  HitByPitch = 20,
  EndOfGame = 21,
  ShowChange = 22,
  PickOff = 23,
  EndOfTutorials = 24,
};

// The member's name ("ProcessFinish"), as the machine's log lines write it; the number for a
// value without one.
std::string TransitionName(Transition trans);

}  // namespace baseball
