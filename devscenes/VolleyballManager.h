#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// An empty marker on the sliding ball: it has no behaviour, and only names the object's role in the scene
// dump and class look-ups.
class VolleyballManager : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "VolleyballManager";
};

}  // namespace devscenes
