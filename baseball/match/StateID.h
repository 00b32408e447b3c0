#pragma once
#include <string>

namespace baseball {

// The match states. ShowChooseStrategy is declared but no state of it is ever made.
enum class StateID : int {
  NullStateID = 0,
  ThrowBallState = 1,
  HitInAirState = 2,
  FinishState = 3,
  ReadyState = 4,
  BallInTheAirState = 5,
  CaughtOnFlyState = 6,
  HitLand = 7,
  FieldedInfield = 8,
  FieldedOutfield = 9,
  BaseWithBall = 10,
  WatingField = 11,
  PostPitch = 12,
  ShowEndOfInning = 13,
  ShowEndOfGame = 14,
  ShowBatterInfo = 15,
  ShowPitcherInfo = 16,
  ShowChooseStrategy = 17,
  Stealing = 18,
  GoExtraBase = 19,
  WildPitch = 20,
  ErrorBall = 21,
  HitByPitch = 22,
  ShowChange = 23,
  PickOff = 24,
  ShowEndOfTutorials = 25,
};

// The member's name ("PostPitch"), as the machine's log lines write it; the number for a value
// without one.
std::string StateIDName(StateID id);

}  // namespace baseball
