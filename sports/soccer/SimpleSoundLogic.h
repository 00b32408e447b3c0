#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace soccer {

// The shoot-out's sounds: the kick, a keeper's touch, and the crowd after each shot (a cheer
// with the goal signal, or a groan).
class SimpleSoundLogic : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SimpleSoundLogic";

  void Start() override;
  void OnDestroy() override;
};

}  // namespace soccer
