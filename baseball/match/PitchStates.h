#pragma once
#include <memory>

#include "baseball/match/FSMState.h"
#include "baseball/match/MatchContext.h"

namespace baseball {

// The state of a pitch for that identity (ready, the dialogs, the throw, the ball in the air,
// the call and the running plays of a pitch not put in play); null for any other identity.
std::shared_ptr<FSMState> MakePitchState(StateID id, MatchContext& match);

}  // namespace baseball
