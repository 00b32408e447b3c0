#include "sports/archery/TrignometricMovement.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace archery {

void TrignometricMovement::Start() {
  StartPosition = transform()->localPosition();
  loaded_ = sv::Time::time();
}

void TrignometricMovement::Update() {
  const float time = sv::Time::time() - loaded_;
  FinalPosition = {StartPosition.x + std::sin(time * MovementFrequncy.x) * MovementLimit.x,
                   StartPosition.y + std::sin(time * MovementFrequncy.y) * MovementLimit.y,
                   StartPosition.z + std::sin(time * MovementFrequncy.z) * MovementLimit.z};
  transform()->SetLocalPosition(FinalPosition);
}

}  // namespace archery
