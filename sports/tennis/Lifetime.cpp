/*
 * Schedules its object's delayed destruction once, on Start.
 */
#include "sports/tennis/Lifetime.h"

#include "platform/core/GameObject.h"

namespace tennis {

void Lifetime::Start() { sv::Object::Destroy(gameObject(), lifetime); }

}  // namespace tennis
