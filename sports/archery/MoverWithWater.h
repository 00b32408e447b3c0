#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace archery {

// A prop floating in the basin: it swings as MoverRotator does, and the near end of its swing
// is lifted with the water, by half a unit when the first stone is seen and a unit when the
// second is.
class MoverWithWater : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MoverWithWater";
  bool isMovable = false;
  float moveSpeed = 0;
  sv::Ref<sv::Transform> endPos;
  float startTime = 0;
  sv::Vector3 startPos, initialPos;
  bool isOnce = true, isTwice = true;  // the two lifts still due
  void Start() override;
  void Update() override;
};

}  // namespace archery
