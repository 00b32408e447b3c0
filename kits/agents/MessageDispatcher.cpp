/*
 * Delivers a message at once when its delay is zero or less, and otherwise stamps it with a due
 * time and queues it for Update. Receivers are looked up by number in BaseWorld's registry at the
 * moment of delivery, so an entity removed while a message waits is not called.
 */
#include "kits/agents/MessageDispatcher.h"

#include <string>

#include "kits/agents/BaseWorld.h"
#include "platform/log/Debug.h"
#include "platform/time/Time.h"

namespace kits::MStateMachine {

MessageDispatcher::MessageDispatcher(Clock clock_)
    : clock(clock_ ? std::move(clock_) : Clock(&sv::Time::time)) {}

void MessageDispatcher::DispatchMessage(double delay, int sender, int receiver, MessageType msg,
                                        std::any extraInfo) {
  DispatchMessage(delay, Message{sender, receiver, msg, delay, std::move(extraInfo)});
}

void MessageDispatcher::DispatchMessage(double delay, Message message) {
  if (!BaseWorld::entityManager) return;
  if (delay <= 0) {
    // The receiver's handler runs before this call returns, so a sender may find states already
    // changed.
    Deliver(message);
    return;
  }
  message.dispatchTime = static_cast<double>(clock()) + delay;
  priorityQ.push_back(std::move(message));
}

void MessageDispatcher::Discharge(BaseGameEntity& receiver, const Message& message) {
  receiver.handleMessage(message);
}

void MessageDispatcher::Update() { DispatchDelayMessage(); }

void MessageDispatcher::DispatchDelayMessage() {
  const double now = clock();
  while (!priorityQ.empty()) {
    const double due = priorityQ.front().dispatchTime;
    // The comparison is strict: a message due at exactly now waits for a later update. One due at
    // 15 in front also holds back one due at 11.
    if (!(due < now && due > 0)) return;
    // The message leaves the queue before delivery because its handler may queue more messages or
    // clear the queue.
    Message message = std::move(priorityQ.front());
    priorityQ.pop_front();
    if (BaseWorld::entityManager) Deliver(message);
  }
}

void MessageDispatcher::Deliver(const Message& message) {
  BaseGameEntity* receiver = BaseWorld::entityManager->getEntityFromId(message.receiver);
  if (!receiver) {
    sv::Debug::LogWarning("MessageDispatcher: no entity " + std::to_string(message.receiver) +
                          " for a message from " + std::to_string(message.sender) +
                          ", dropped");
    return;
  }
  Discharge(*receiver, message);
}

}  // namespace kits::MStateMachine
