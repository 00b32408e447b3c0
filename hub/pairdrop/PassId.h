#pragma once
#include "platform/core/Component.h"

namespace hub {

// The pair an item belongs to: the two items of a pair carry the same id, never 0.
class PassId : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "PassId";
  int id = 0;
};

}  // namespace hub
