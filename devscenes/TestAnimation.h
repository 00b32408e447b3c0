#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// Mixes the two bat-swing clips on layer 1 by `dis` (down) and 1 - `dis` (up) and plays them
// at a tenth of the speed. The time scale is the whole game's: it is put back when the probe
// goes, so the slow motion does not follow into other scenes.
class TestAnimation : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestAnimation";
  float dis = 0.5f;
  void Start() override;
  void OnDestroy() override;

 private:
  float timeScaleBefore = 1;
};

}  // namespace devscenes
