#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// An empty marker on the probes' menu object: it has no behaviour, and only names the object's role in the scene
// dump and class look-ups.
class MenuScene : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MenuScene";
};

}  // namespace devscenes
