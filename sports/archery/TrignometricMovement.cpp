/*
 * Places a prop each frame by adding a sine offset to its starting local position. Each position
 * is computed afresh from the start, so no error builds up.
 */
#include "sports/archery/TrignometricMovement.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace archery {

sv::Vector3 TrignometricMovement::Wave(const sv::Vector3& start, const sv::Vector3& limit,
                                       const sv::Vector3& frequency, float time) {
  return {start.x + std::sin(time * frequency.x) * limit.x, start.y + std::sin(time * frequency.y) * limit.y,
          start.z + std::sin(time * frequency.z) * limit.z};
}

void TrignometricMovement::Start() {
  StartPosition = transform()->localPosition();
  // Taking this time off makes the sine begin at 0, so the prop doesn't jump in its first frame.
  loaded_ = sv::Time::time();
}

void TrignometricMovement::Update() {
  FinalPosition = Wave(StartPosition, MovementLimit, MovementFrequncy, sv::Time::time() - loaded_);
  transform()->SetLocalPosition(FinalPosition);
}

}  // namespace archery
