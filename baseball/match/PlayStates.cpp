/*
 * Builds the state object for an identity from the moment the ball is hit to the end of the play,
 * the half inning, the game or the tutorial. It is the counterpart of MakePitchState: an identity
 * handled there gets null here, and the other way round.
 */
#include "baseball/match/PlayStates.h"

#include "baseball/match/BaseWithBallState.h"
#include "baseball/match/CaughtOnFlyState.h"
#include "baseball/match/ErrorBallState.h"
#include "baseball/match/FieldedInfieldState.h"
#include "baseball/match/FieldedOutfieldState.h"
#include "baseball/match/FinishState.h"
#include "baseball/match/GoExtraBaseState.h"
#include "baseball/match/HitInAirState.h"
#include "baseball/match/HitLandState.h"
#include "baseball/match/ShowEndOfGameState.h"
#include "baseball/match/ShowEndOfInningState.h"
#include "baseball/match/ShowEndOfTutorialsState.h"
#include "baseball/match/WatingFieldState.h"

namespace baseball {

// Each call makes a new object with its own fields, so two calls for one identity share nothing
// but the match they refer to.
std::shared_ptr<FSMState> MakePlayState(StateID id, MatchContext& match) {
  switch (id) {
    case StateID::HitInAirState: return std::make_shared<HitInAirState>(match);
    case StateID::HitLand: return std::make_shared<HitLandState>(match);
    case StateID::CaughtOnFlyState: return std::make_shared<CaughtOnFlyState>(match);
    case StateID::ErrorBall: return std::make_shared<ErrorBallState>(match);
    case StateID::FieldedInfield: return std::make_shared<FieldedInfieldState>(match);
    case StateID::FieldedOutfield: return std::make_shared<FieldedOutfieldState>(match);
    case StateID::BaseWithBall: return std::make_shared<BaseWithBallState>(match);
    case StateID::WatingField: return std::make_shared<WatingFieldState>(match);
    case StateID::FinishState: return std::make_shared<FinishState>(match);
    case StateID::GoExtraBase: return std::make_shared<GoExtraBaseState>(match);
    case StateID::ShowEndOfInning: return std::make_shared<ShowEndOfInningState>(match);
    case StateID::ShowEndOfGame: return std::make_shared<ShowEndOfGameState>(match);
    case StateID::ShowEndOfTutorials: return std::make_shared<ShowEndOfTutorialsState>(match);
    // Identities without a case, such as ReadyState or ShowChooseStrategy, end here. The compiler
    // does not warn of a forgotten case while there is a default, so a missing one shows up as
    // null at run time.
    default: return nullptr;
  }
}

}  // namespace baseball
