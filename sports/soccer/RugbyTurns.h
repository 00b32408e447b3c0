#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace soccer {

// The rugby scene's turns: the touch goes off once the ball is kicked (the figure kicks it off
// its hands and no finger steers a rugby kick) and comes back with the next turn.
class RugbyTurns : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RugbyTurns";

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace soccer
