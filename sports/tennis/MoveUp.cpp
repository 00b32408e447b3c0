/*
 * Scales the step by the frame time, so the speed does not depend on the frame rate.
 */
#include "sports/tennis/MoveUp.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace tennis {

void MoveUp::Update() {
  transform()->Translate(sv::Vector3::up() * (speed * sv::Time::deltaTime()), sv::Space::Self);
}

}  // namespace tennis
