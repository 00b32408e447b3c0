/*
 * Runs the man through a ring of four states: work, ask to go home, sleep, ask to go out. Work and
 * sleep end when his tiredness crosses a limit; the asking states end when the woman's answer
 * arrives. Requests go through BaseWorld's dispatcher, so a world must exist before he first
 * tires.
 */
#include "kits/agents/Man.h"

#include "kits/agents/BaseWorld.h"
#include "platform/log/Debug.h"

namespace kits {

using MStateMachine::Message;
using MStateMachine::MessageType;

namespace {

constexpr int kWomen = 1;

void Tell(int from, MessageType msg) {
  BaseWorld::messageDispatcher->DispatchMessage(0, from, kWomen, msg);
}

class WorkState : public State<Man> {
  void Enter(Man&) override { sv::Debug::Log("man----StartWork"); }
  void Execute(Man& man) override {
    man.Work();
    // Tiredness grows by 0.5 an update and must pass 100, so from 0 the change comes on the 201st
    // update, at 100.5; sleep takes another 201 to bring it back to 0.
    if (man.IsNeedSleep()) man.getStateMachine().ChangeState(&Man::GoHome_State);
  }
  void Exit(Man&) override { sv::Debug::Log("man----EndWork"); }
};

class SleepState : public State<Man> {
  void Enter(Man&) override { sv::Debug::Log("man----StartSleep"); }
  void Execute(Man& man) override {
    man.Sleep();
    if (man.IsCanWork()) man.getStateMachine().ChangeState(&Man::GoOut_State);
  }
  void Exit(Man&) override { sv::Debug::Log("man----EndSleep"); }
};

// Asks the woman for something and waits for her answer; every message counts as handled.
class AskState : public State<Man> {
 public:
  AskState(const char* request, MessageType ask, MessageType answer, const char* reply,
           State<Man>& next)
      : request(request), ask(ask), answer(answer), reply(reply), next(next) {}

 private:
  void Enter(Man& man) override {
    sv::Debug::Log(request);
    // Zero delay means the woman handles the request inside this call. ChangeState has already
    // made this state current, so her answer finds it listening.
    Tell(man.getId(), ask);
  }
  bool OnMessage(Man& man, const Message& message) override {
    // Other messages are swallowed and leave him waiting.
    if (message.msg == answer) {
      sv::Debug::Log(reply);
      man.getStateMachine().ChangeState(&next);
    }
    return true;
  }

  const char* request;
  MessageType ask;
  MessageType answer;
  const char* reply;
  State<Man>& next;
};

WorkState workState;
SleepState sleepState;
AskState goHomeState("send message to women----GoHome", MessageType::MSG_GOHOME,
                     MessageType::MSG_GOHOMEOK, "man bath", sleepState);
AskState goOutState("send message to women----GoOut", MessageType::MSG_GOOUT,
                    MessageType::MSG_GOOUTOK, "man eat food", workState);

}  // namespace

State<Man>& Man::Sleep_State = sleepState;
State<Man>& Man::Work_State = workState;
State<Man>& Man::GoHome_State = goHomeState;
State<Man>& Man::GoOut_State = goOutState;

Man::Man(int id) : BaseGameEntity(id) {
  // Init sets the state without calling Enter, so the first spell of work logs no start line.
  stateMachine.Init(this, &Work_State, nullptr, nullptr);
}

}  // namespace kits
