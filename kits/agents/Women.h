/*
 * Keeps the chores' progress on the woman and passes updates and messages to her state machine,
 * whose shared states step, test and reset that progress.
 */
#pragma once
#include "kits/agents/BaseGameEntity.h"
#include "kits/agents/State.h"
#include "kits/agents/StateMachine.h"

namespace kits {

// The demonstration's woman: rests, and on the man's word boils water or cooks for him.
class Women : public BaseGameEntity {
 public:
  explicit Women(int id);

  void Update() override { stateMachine.Update(); }
  void handleMessage(const MStateMachine::Message& message) override {
    stateMachine.HandleMessage(message);
  }

  MStateMachine::StateMachine<Women>& getStateMachine() { return stateMachine; }
  void BoilWater() { m_waterTemperature += 1; }
  void Cook() { m_foodTemperature += 0.5f; }
  // The limit must be passed, not reached: from 0, boiling ends on the 101st step.
  bool IsBoilWaterOver() const { return m_waterTemperature > 100; }
  // Half steps make cooking about twice as long: 201 steps, ending at 100.5.
  bool IsCookOver() const { return m_foodTemperature > 100; }
  void resetBoilWater() { m_waterTemperature = 0; }
  void resetCook() { m_foodTemperature = 0; }

  float m_waterTemperature = 0;
  float m_foodTemperature = 0;

  // These references let code outside the defining source name a state without seeing its class.
  static State<Women>& Global_State;
  static State<Women>& BoilWater_State;
  static State<Women>& Cook_State;
  static State<Women>& Rest_State;

 private:
  MStateMachine::StateMachine<Women> stateMachine;
};

}  // namespace kits
