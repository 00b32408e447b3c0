/*
 * Feeds Euler angles instead of positions through TrignometricMovement::Wave to rock a prop.
 */
#include "sports/archery/TrignometricRotation.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "sports/archery/TrignometricMovement.h"

namespace archery {

void TrignometricRotation::Start() {
  StartRotation = transform()->localEulerAngles();
  loaded_ = sv::Time::time();
}

void TrignometricRotation::Update() {
  // An axis with limit 10 swings between 10 degrees below and above its start; limit or frequency
  // 0 holds it still.
  FinalPosition = TrignometricMovement::Wave(StartRotation, RotationLimit, RotationFrequency,
                                             sv::Time::time() - loaded_);
  transform()->SetLocalEulerAngles(FinalPosition);
}

}  // namespace archery
