#pragma once
#include "platform/core/Component.h"

namespace baseball {

// Pops its object in (scale towards 1) while `isOn` and out (towards 0) while `isOff`, a tenth
// of the way left each frame; with both set it settles in between.
class DailogOnAndOffEffect : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "DailogOnAndOffEffect";
  bool isOn = false;
  bool isOff = false;

  void Update() override;
};

}  // namespace baseball
