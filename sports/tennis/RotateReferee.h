#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace tennis {

// The umpire turns to watch the ball in play (the last one found that is not out of play),
// staying upright; with none in play it keeps its direction.
class RotateReferee : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RotateReferee";
  void Update() override;
};

}  // namespace tennis
