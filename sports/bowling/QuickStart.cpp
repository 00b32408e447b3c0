/*
 * Passes its own game object to the mesh explosion when started.
 */
#include "sports/bowling/QuickStart.h"

#include "platform/core/GameObject.h"
#include "sports/effects/MeshExplosion.h"

namespace bowling {

void QuickStart::Start() { sports::MeshExplosion::Explode(*gameObject()); }

}  // namespace bowling
