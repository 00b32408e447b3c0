/*
 * Turns the object per frame: 0.1 at 60 frames a second makes 6 degrees a second.
 */
#include "hub/scene/Rot.h"

#include "platform/core/Transform.h"

namespace hub {

void Rot::Update() { transform()->Rotate(sv::Vector3::forward(), speed, sv::Space::Self); }

}  // namespace hub
