/*
 * Schedules the removal in Start with the delay set by then; changing `lifeline` later has no
 * effect.
 */
#include "hub/scene/DestroySelf.h"

namespace hub {

void DestroySelf::Start() { Destroy(gameObject(), lifeline); }

}  // namespace hub
