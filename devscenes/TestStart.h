#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/time/Routine.h"

namespace devscenes {

// Shows the order of a start routine against the frames: a line when the routine starts, one a
// frame later, and one every frame.
class TestStart : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestStart";
  void Start() override;
  void Update() override;

 private:
  sv::Routine Begin();
};

}  // namespace devscenes
