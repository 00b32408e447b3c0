#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "sports/soccer/Area.h"

namespace soccer {

// A goal post: a ball that touches it is reported to the goal judge with the post's area.
class Pole : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Pole";

  Area _myPole = Area::CornerLeft;

  void OnCollisionEnter(const sv::Collision& collision) override;
};

}  // namespace soccer
