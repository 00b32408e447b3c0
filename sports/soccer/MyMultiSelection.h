#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace soccer {

// The markers of the computer's kick on the kicker: one empty object at each waypoint of the
// path it steers the ball along, replaced with every new path, so a developer can see and pick
// the path's points in the scene tree.
class MyMultiSelection : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MyMultiSelection";

  std::vector<sv::Ref<sv::GameObject>> _gos;
  int count = 0;

  // The old markers go and one new marker stands at each point.
  void Mark(const std::vector<sv::Vector3>& points);
};

}  // namespace soccer
