#pragma once
#include <memory>

#include "baseball/match/FSMState.h"
#include "baseball/match/MatchContext.h"

namespace baseball {

// The state of a batted ball, of a play's finish or of the end of a half inning, the game or the
// tutorial for that identity; null for any other identity.
std::shared_ptr<FSMState> MakePlayState(StateID id, MatchContext& match);

}  // namespace baseball
