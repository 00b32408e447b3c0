#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace tennis {

// Removes its object `lifetime` seconds after it starts: the marks a ball leaves on the court.
class Lifetime : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Lifetime";

  float lifetime = 3;

  void Start() override;
};

}  // namespace tennis
