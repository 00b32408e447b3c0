/*
 * Has its whole object destroyed, with the delay counted from Start.
 */
#include "hub/HideTextStart.h"

namespace hub {

void HideTextStart::Start() { Destroy(gameObject(), kLifetime); }

}  // namespace hub
