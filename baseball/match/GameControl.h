#pragma once
#include <functional>
#include <memory>
#include <string_view>

#include "baseball/foundation/common/MonoInstance.h"
#include "baseball/match/FSMSystem.h"
#include "baseball/match/MatchContext.h"

namespace baseball {

// The match scene's driver of the state machine: builds it on the first frame, runs the current
// state every frame, and offers transitions at once or after a delay, and a delayed callback.
// The delayed transition and callback are one pending item with one countdown.
class GameControl : public MonoInstance<GameControl> {
 public:
  static constexpr std::string_view kClassName = "GameControl";

  // Makes the state of an identity that is not a pitch state (the play after contact, its
  // finish, the ends of the half inning, the game and the tutorial); unset: the match's own.
  using StateMaker = std::function<std::shared_ptr<FSMState>(StateID, MatchContext&)>;

  FSMSystem fsm;
  float fTime = 0;  // time left for the pending item; 0 or below: nothing counts down
  Transition delayTransition = Transition::NullTransition;
  std::function<void()> delayAction;

  MatchContext context;
  StateMaker playStates;

  // Cancels the pending item and follows `trans` at once.
  void SetTransition(Transition trans);
  // After `time` seconds; the pending callback, if any, stays but the transition wins.
  void SetTransition(float time, Transition trans);
  // After `time` seconds, unless a pending transition fires then.
  void SetTransition(float time, std::function<void()> action);
  // Cancels the pending item.
  void Reset();
  // Makes the states in their fixed order (ReadyState first and current) and gives each its
  // transitions; a match that lacks a service is logged and does not start.
  void MakeFSM();

  void Start() override;
  void Update() override;
};

}  // namespace baseball
