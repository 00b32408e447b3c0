/*
 * Destroys the object it rides on once an update finds no arcade configuration instance.
 */
#include "basketball/arcade/ArcadeKeepAlive.h"

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "platform/core/GameObject.h"

namespace arcade {

void ArcadeKeepAlive::Update() {
  if (!Arcade_BSKGameConfig::s_Instance) Destroy(gameObject());
}

}  // namespace arcade
