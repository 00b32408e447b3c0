/*
 * Turns a state's number into readable text by using it as the index into a fixed name table.
 */
#include "baseball/match/StateID.h"

#include <array>

#include "baseball/match/EnumName.h"

namespace baseball {

std::string StateIDName(StateID id) {
  // The order must match the enum's numbers: PostPitch is 12 and its name sits at index 12. A new
  // state needs its name at its own number and a larger array size.
  static constexpr std::array<std::string_view, 26> kNames = {
      "NullStateID",     "ThrowBallState",     "HitInAirState",    "FinishState",
      "ReadyState",      "BallInTheAirState",  "CaughtOnFlyState", "HitLand",
      "FieldedInfield",  "FieldedOutfield",    "BaseWithBall",     "WatingField",
      "PostPitch",       "ShowEndOfInning",    "ShowEndOfGame",    "ShowBatterInfo",
      "ShowPitcherInfo", "ShowChooseStrategy", "Stealing",         "GoExtraBase",
      "WildPitch",       "ErrorBall",          "HitByPitch",       "ShowChange",
      "PickOff",         "ShowEndOfTutorials",
  };
  return EnumName(kNames, static_cast<int>(id));
}

}  // namespace baseball
