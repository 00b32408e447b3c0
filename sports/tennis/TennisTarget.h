#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Templates.h"

namespace tennis {

// The bonus round's target, carried by the opponent: each return breaks off a piece.
class TennisTarget : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TennisTarget";

  sv::Template brokenTarget;
  int hits = 0;

  void Hit();
};

}  // namespace tennis
