#pragma once
#include <any>

namespace kits::MStateMachine {

enum class MessageType {
  MSG_SLEEP = 0,
  MSG_WORK = 1,
  MSG_GOHOME = 2,
  MSG_GOHOMEOK = 3,
  MSG_GOOUT = 4,
  MSG_GOOUTOK = 5,
};

// A message between two entities, copied when passed. For an immediate message dispatchTime
// keeps the (zero or negative) delay asked for; for a delayed one it is the game time it is due.
struct Message {
  int sender = 0;
  int receiver = 0;
  MessageType msg = MessageType::MSG_SLEEP;
  double dispatchTime = 0;
  std::any extraInfo;
};

}  // namespace kits::MStateMachine
