/*
 * Runs the woman's side of the exchange: she rests until a request reaches her global state, which
 * starts the matching chore. The chore advances one step an update, and when it is over she
 * answers the man and goes back to rest. Progress is kept on the Women object, since the state
 * objects are shared.
 */
#include "kits/agents/Women.h"

#include "kits/agents/BaseWorld.h"
#include "platform/log/Debug.h"

namespace kits {

using MStateMachine::Message;
using MStateMachine::MessageType;

namespace {

constexpr int kMan = 0;

class GlobalState : public State<Women> {
  // Messages get here because neither resting nor a chore handles them. A request therefore also
  // interrupts a chore in progress, whose Exit clears its progress without an answer being sent.
  bool OnMessage(Women& women, const Message& message) override {
    if (message.msg == MessageType::MSG_GOOUT)
      women.getStateMachine().ChangeState(&Women::Cook_State);
    else if (message.msg == MessageType::MSG_GOHOME)
      women.getStateMachine().ChangeState(&Women::BoilWater_State);
    return true;
  }
};

class RestState : public State<Women> {
  void Enter(Women&) override { sv::Debug::Log("women start rest"); }
  void Exit(Women&) override { sv::Debug::Log("women end rest"); }
};

// A chore the woman keeps at until it is done, then tells the man and rests.
class ChoreState : public State<Women> {
 public:
  ChoreState(const char* start, const char* over, const char* end, MessageType done,
             void (Women::*step)(), bool (Women::*isOver)() const, void (Women::*reset)())
      : start(start), over(over), end(end), done(done), step(step), isOver(isOver),
        reset(reset) {}

 private:
  void Enter(Women&) override { sv::Debug::Log(start); }
  void Execute(Women& women) override {
    (women.*step)();
    if (!(women.*isOver)()) return;
    sv::Debug::Log(over);
    // The man changes state inside this call. The state he enters sends nothing on entry, so no
    // new request arrives that the change to rest below would cancel.
    BaseWorld::messageDispatcher->DispatchMessage(0, women.getId(), kMan, done);
    women.getStateMachine().ChangeState(&Women::Rest_State);
  }
  // The reset belongs to leaving, whether finished or interrupted; a temperature left above 100
  // would end the next chore after a single step.
  void Exit(Women& women) override {
    (women.*reset)();
    sv::Debug::Log(end);
  }

  const char* start;
  const char* over;
  const char* end;
  MessageType done;
  void (Women::*step)();
  bool (Women::*isOver)() const;
  void (Women::*reset)();
};

GlobalState globalState;
RestState restState;
// The step, the test and the reset must work on the same temperature, and the message must be the
// answer the man's asking state waits for.
ChoreState boilWaterState("women start boilWater", "women send message to man------ boilWater over",
                          "women end boilWater", MessageType::MSG_GOHOMEOK, &Women::BoilWater,
                          &Women::IsBoilWaterOver, &Women::resetBoilWater);
ChoreState cookState("women start cook", "women send message to man------ cook over",
                     "women end cook", MessageType::MSG_GOOUTOK, &Women::Cook,
                     &Women::IsCookOver, &Women::resetCook);

}  // namespace

State<Women>& Women::Global_State = globalState;
State<Women>& Women::BoilWater_State = boilWaterState;
State<Women>& Women::Cook_State = cookState;
State<Women>& Women::Rest_State = restState;

Women::Women(int id) : BaseGameEntity(id) {
  // She begins at rest without its Enter line. The global state has no Execute, so it acts on
  // messages alone.
  stateMachine.Init(this, &Rest_State, nullptr, &Global_State);
}

}  // namespace kits
