#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace baseball {

// The strike-zone box standing over home plate. Pitches aim in zone units, 0 to 4 across and
// up the box (2 its centre); the box turns an aim into the world point the pitch is thrown at,
// and a world point (where bat met ball) back into zone units. The reverse mapping is steeper
// (5 units per box width, not 4) and the rules engine reads it that way.
class TargetBox : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TargetBox";

  float width = 1.0f;
  float height = 1.0f;

  sv::Vector3 CalculateTargetWorldPoint(float targetIndexX, float targetIndexY) const;
  sv::Vector3 WorldToLocal(const sv::Vector3& worldPos) const;
  float GetHorizontalPos(const sv::Vector3& worldPos) const;
  float GetVerticalPos(const sv::Vector3& worldPos) const;
};

}  // namespace baseball
