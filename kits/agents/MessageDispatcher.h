#pragma once
#include <any>
#include <deque>
#include <functional>

#include "kits/agents/Message.h"

namespace kits {
class BaseGameEntity;
}

namespace kits::MStateMachine {

// Delivers messages between the world's entities, at once or after a delay in game time.
// Delayed messages wait in sending order: one that is not yet due holds back those behind it.
class MessageDispatcher {
 public:
  using Clock = std::function<float()>;
  // The clock reads the game time in seconds; the engine's scaled clock by default.
  explicit MessageDispatcher(Clock clock = {});

  void DispatchMessage(double delay, int sender, int receiver, MessageType msg,
                       std::any extraInfo = {});
  void DispatchMessage(double delay, Message message);
  void Discharge(BaseGameEntity& receiver, const Message& message);
  void Update();
  void Clear() { priorityQ.clear(); }
  void removeMessage(const Message& message) {}

  size_t Pending() const { return priorityQ.size(); }

 private:
  void DispatchDelayMessage();
  // Hands the message to its receiver; one for a number nobody holds is dropped with a line.
  void Deliver(const Message& message);

  Clock clock;
  std::deque<Message> priorityQ;
};

}  // namespace kits::MStateMachine
