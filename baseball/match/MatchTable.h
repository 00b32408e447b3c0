/*
 * Holds the match's state machine as data: the order of its states and the rows that join them. A
 * pitch runs from ReadyState, through a dialog or directly, to the throw and the ball in the air,
 * then to PostPitch, HitByPitch or a batted ball's states. Plays converge on FinishState, always
 * by ProcessFinish, and it chooses between the extra-base offer, the next pitch and the end of a
 * half inning, game or tutorial. Each Restart row leads back to ReadyState. The array's size is
 * written out, so a new state needs both the number and an entry.
 */
#pragma once
#include <array>

#include "baseball/match/StateID.h"
#include "baseball/match/Transition.h"

namespace baseball {

// The states of a match in the order the machine adds them; ReadyState, first, is where a match
// starts. No ShowChooseStrategy state is made.
inline constexpr std::array<StateID, 24> kStateOrder = {
    StateID::ReadyState,      StateID::ThrowBallState,    StateID::HitInAirState,
    StateID::FinishState,     StateID::BallInTheAirState, StateID::CaughtOnFlyState,
    StateID::HitLand,         StateID::FieldedInfield,    StateID::FieldedOutfield,
    StateID::BaseWithBall,    StateID::WatingField,       StateID::PostPitch,
    StateID::ShowEndOfInning, StateID::ShowBatterInfo,    StateID::ShowPitcherInfo,
    StateID::Stealing,        StateID::GoExtraBase,       StateID::WildPitch,
    StateID::ErrorBall,       StateID::HitByPitch,        StateID::ShowEndOfGame,
    StateID::ShowChange,      StateID::PickOff,           StateID::ShowEndOfTutorials,
};

// One row of the table: in state `from`, the request `trans` leads to `to`. No pair of `from` and
// `trans` appears twice, so a lookup has one answer; keep it so when adding rows.
struct MatchTransition {
  // The state being left. It is part of the key because one transition can mean different things:
  // HitInfield leads from HitLand to FieldedInfield, but from FieldedInfield or WatingField to
  // BaseWithBall.
  StateID from;
  // The request a state makes. A state may only request what has a row here for it; PickOffState,
  // for example, asks for ProcessFinish and has just that one row.
  Transition trans;
  // The state entered next. It may lead back to `from`: BaseWithBall and WatingField alternate
  // until one of them requests ProcessFinish.
  StateID to;
};

// Every way out of every state. The end-of-game and end-of-tutorial states have none: their
// dialogs leave the scene.
inline constexpr MatchTransition kTransitionTable[] = {
    {StateID::ReadyState, Transition::BatterInfo, StateID::ShowBatterInfo},
    {StateID::ReadyState, Transition::ThrowBall, StateID::ThrowBallState},
    {StateID::ReadyState, Transition::PitherInfo, StateID::ShowPitcherInfo},
    {StateID::ShowPitcherInfo, Transition::ThrowBall, StateID::ThrowBallState},
    {StateID::ShowPitcherInfo, Transition::ShowChange, StateID::ShowChange},
    {StateID::ShowPitcherInfo, Transition::BallInAir, StateID::BallInTheAirState},
    {StateID::ShowBatterInfo, Transition::ThrowBall, StateID::ThrowBallState},
    {StateID::ShowBatterInfo, Transition::ShowChange, StateID::ShowChange},
    {StateID::ShowChange, Transition::ThrowBall, StateID::ThrowBallState},
    {StateID::ShowChange, Transition::Restart, StateID::ReadyState},
    {StateID::ThrowBallState, Transition::BallInAir, StateID::BallInTheAirState},
    {StateID::BallInTheAirState, Transition::HitBall, StateID::HitInAirState},
    {StateID::BallInTheAirState, Transition::HitLose, StateID::PostPitch},
    {StateID::BallInTheAirState, Transition::HitByPitch, StateID::HitByPitch},
    {StateID::HitByPitch, Transition::ProcessFinish, StateID::FinishState},
    {StateID::PostPitch, Transition::ProcessFinish, StateID::FinishState},
    {StateID::PostPitch, Transition::Stealing, StateID::Stealing},
    {StateID::PostPitch, Transition::WildPitch, StateID::WildPitch},
    {StateID::PostPitch, Transition::PickOff, StateID::PickOff},
    {StateID::WildPitch, Transition::ProcessFinish, StateID::FinishState},
    {StateID::Stealing, Transition::ProcessFinish, StateID::FinishState},
    {StateID::PickOff, Transition::ProcessFinish, StateID::FinishState},
    {StateID::HitInAirState, Transition::CaughtOnFly, StateID::CaughtOnFlyState},
    {StateID::HitInAirState, Transition::ErrorBall, StateID::ErrorBall},
    {StateID::HitInAirState, Transition::HitLand, StateID::HitLand},
    {StateID::ErrorBall, Transition::ProcessFinish, StateID::FinishState},
    {StateID::CaughtOnFlyState, Transition::ProcessFinish, StateID::FinishState},
    {StateID::HitLand, Transition::ProcessFinish, StateID::FinishState},
    {StateID::HitLand, Transition::HitInfield, StateID::FieldedInfield},
    {StateID::HitLand, Transition::HitOutfield, StateID::FieldedOutfield},
    {StateID::HitLand, Transition::ErrorBall, StateID::ErrorBall},
    {StateID::FieldedInfield, Transition::ProcessFinish, StateID::FinishState},
    {StateID::FieldedInfield, Transition::HitInfield, StateID::BaseWithBall},
    {StateID::BaseWithBall, Transition::WatingInfield, StateID::WatingField},
    {StateID::BaseWithBall, Transition::ProcessFinish, StateID::FinishState},
    {StateID::WatingField, Transition::HitInfield, StateID::BaseWithBall},
    {StateID::WatingField, Transition::ProcessFinish, StateID::FinishState},
    {StateID::FieldedOutfield, Transition::ProcessFinish, StateID::FinishState},
    {StateID::GoExtraBase, Transition::ProcessFinish, StateID::FinishState},
    {StateID::GoExtraBase, Transition::Restart, StateID::ReadyState},
    // A runner kept on his base after the winning run has scored: the game is over there.
    {StateID::GoExtraBase, Transition::EndOfGame, StateID::ShowEndOfGame},
    {StateID::FinishState, Transition::GoExtraBase, StateID::GoExtraBase},
    {StateID::FinishState, Transition::Restart, StateID::ReadyState},
    {StateID::FinishState, Transition::EndOfInning, StateID::ShowEndOfInning},
    {StateID::FinishState, Transition::EndOfGame, StateID::ShowEndOfGame},
    {StateID::FinishState, Transition::EndOfTutorials, StateID::ShowEndOfTutorials},
    {StateID::ShowEndOfInning, Transition::Restart, StateID::ReadyState},
};

}  // namespace baseball
