#pragma once
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace tennis {

// Carries a match's result into the tournament screen, on an object named kObjectName that
// outlives the scene load; the screen reads it and removes it.
class MatchInfo : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MatchInfo";
  static constexpr const char* kObjectName = "MatchInfo";
  bool won = false;
  std::string scoreText;
};

}  // namespace tennis
