#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// An empty marker on the probes' touch-device object: it has no behaviour, and only names the object's role in the scene
// dump and class look-ups.
class MobileTest : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MobileTest";
};

}  // namespace devscenes
