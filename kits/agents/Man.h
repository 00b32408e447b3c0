#pragma once
#include "kits/agents/BaseGameEntity.h"
#include "kits/agents/State.h"
#include "kits/agents/StateMachine.h"

namespace kits {

// The demonstration's man: works until tired, asks for a bath, sleeps it off, asks for food.
class Man : public BaseGameEntity {
 public:
  explicit Man(int id);

  void Update() override { stateMachine.Update(); }
  void handleMessage(const MStateMachine::Message& message) override {
    stateMachine.HandleMessage(message);
  }

  MStateMachine::StateMachine<Man>& getStateMachine() { return stateMachine; }
  bool IsNeedSleep() const { return m_tire > 100; }
  bool IsCanWork() const { return m_tire <= 0; }
  void Work() { m_tire += 0.5f; }
  void Sleep() { m_tire -= 0.5f; }

  float m_tire = 0;

  static State<Man>& Sleep_State;
  static State<Man>& Work_State;
  static State<Man>& GoHome_State;
  static State<Man>& GoOut_State;

 private:
  MStateMachine::StateMachine<Man> stateMachine;
};

}  // namespace kits
