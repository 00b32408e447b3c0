/*
 * Sends list and grid movement through one kind of local-space spring, or places the object
 * directly when no spring should run.
 */
#include "baseball/foundation/ui/TableSpring.h"

#include "platform/core/GameObject.h"
#include "platform/ui2d/SpringPosition.h"

namespace baseball {

using namespace sv;

void TableSpring::Begin(Transform& moved, const Vector3& local, bool ignoreTimeScale) {
  SpringPosition* spring = SpringPosition::Begin(*moved.gameObject(), local, kStrength);
  // `local` is relative to the parent, so a world-space spring would head for the wrong place.
  spring->worldSpace = false;
  spring->ignoreTimeScale = ignoreTimeScale;
}

void TableSpring::Stop(Transform& moved) {
  // An object without a spring is left as it is.
  if (auto* spring = moved.gameObject()->GetComponent<SpringPosition>()) spring->SetEnabled(false);
}

void TableSpring::Move(Transform& moved, const Vector3& local, bool animate, bool ignoreTimeScale) {
  if (animate && moved.gameObject()->activeInHierarchy()) {
    Begin(moved, local, ignoreTimeScale);
    return;
  }
  // A spring left running would pull the object away again once it is shown.
  Stop(moved);
  moved.SetLocalPosition(local);
}

}  // namespace baseball
