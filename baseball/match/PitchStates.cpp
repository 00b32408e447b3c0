/*
 * Builds the state object for an identity from the pitching half of the match with a plain switch.
 * Its eleven cases and the thirteen of MakePlayState do not overlap and together cover
 * kStateOrder, so a new identity needs a case in exactly one of the two.
 */
#include "baseball/match/PitchStates.h"

#include "baseball/match/BallInTheAirState.h"
#include "baseball/match/HitByPitchState.h"
#include "baseball/match/PickOffState.h"
#include "baseball/match/PostPitchState.h"
#include "baseball/match/ReadyState.h"
#include "baseball/match/ShowBatterInfoState.h"
#include "baseball/match/ShowChangeState.h"
#include "baseball/match/ShowPitcherInfoState.h"
#include "baseball/match/StealingState.h"
#include "baseball/match/ThrowBallState.h"
#include "baseball/match/WildPitchState.h"

namespace baseball {

// The states keep a reference to the match rather than a copy, so the context must outlive them.
std::shared_ptr<FSMState> MakePitchState(StateID id, MatchContext& match) {
  switch (id) {
    case StateID::ReadyState: return std::make_shared<ReadyState>(match);
    case StateID::ShowBatterInfo: return std::make_shared<ShowBatterInfoState>(match);
    case StateID::ShowPitcherInfo: return std::make_shared<ShowPitcherInfoState>(match);
    case StateID::ShowChange: return std::make_shared<ShowChangeState>(match);
    case StateID::ThrowBallState: return std::make_shared<ThrowBallState>(match);
    case StateID::BallInTheAirState: return std::make_shared<BallInTheAirState>(match);
    case StateID::PostPitch: return std::make_shared<PostPitchState>(match);
    case StateID::Stealing: return std::make_shared<StealingState>(match);
    case StateID::PickOff: return std::make_shared<PickOffState>(match);
    case StateID::WildPitch: return std::make_shared<WildPitchState>(match);
    case StateID::HitByPitch: return std::make_shared<HitByPitchState>(match);
    // Null says the identity is not a pitch state; the caller must check before using the result.
    default: return nullptr;
  }
}

}  // namespace baseball
