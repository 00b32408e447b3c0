/*
 * Turns a transition's number into readable text by using it as the index into a fixed name table.
 */
#include "baseball/match/Transition.h"

#include <array>

#include "baseball/match/EnumName.h"

namespace baseball {

std::string TransitionName(Transition trans) {
  // Position is the only link to the enum: ShowChange is 22 and must stay at index 22. Inserting a
  // name in the middle would shift the names after it.
  static constexpr std::array<std::string_view, 25> kNames = {
      "NullTransition", "HitBall",       "HitLose",     "ThrowBall",  "Restart",
      "ProcessFinish",  "BallInAir",     "CaughtOnFly", "HitLand",    "HitInfield",
      "HitOutfield",    "WatingInfield", "EndOfInning", "BatterInfo", "PitherInfo",
      "BatterChoices",  "Stealing",      "GoExtraBase", "WildPitch",  "ErrorBall",
      "HitByPitch",     "EndOfGame",     "ShowChange",  "PickOff",    "EndOfTutorials",
  };
  return EnumName(kNames, static_cast<int>(trans));
}

}  // namespace baseball
