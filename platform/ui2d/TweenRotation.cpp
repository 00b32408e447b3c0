/*
 * Passes Euler angles to and from the transform's local rotation, without going through a
 * quaternion here.
 */
#include "platform/ui2d/TweenRotation.h"

#include "platform/math/Quaternion.h"

namespace sv {

Vector3 TweenRotation::value() const { return transform()->localEulerAngles(); }
void TweenRotation::SetValue(const Vector3& value) { transform()->SetLocalEulerAngles(value); }

}  // namespace sv
