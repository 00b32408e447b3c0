#pragma once
#include "platform/core/Component.h"

namespace axe {

// Shows one of its children, drawn at random as it wakes, and hides the others; the draw is
// made before the level counts its target groups.
class RandomTarget : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "RandomTarget";

  float childCount = 4;

  void Awake() override;
  int shown() const { return shown_; }

 private:
  int shown_ = -1;
};

}  // namespace axe
