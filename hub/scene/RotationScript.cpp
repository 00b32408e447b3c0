/*
 * Scales the turn by the frame's time, so its rate does not depend on the frame rate.
 */
#include "hub/scene/RotationScript.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace hub {

void RotationScript::Update() { transform()->Rotate(RotationSpeed * sv::Time::deltaTime()); }

}  // namespace hub
