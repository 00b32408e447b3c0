/*
 * Reacts to a tagged collider by scheduling completecall, which activates the target if one is
 * set.
 */
#include "hub/ballsort/Complete.h"

#include "hub/ballsort/SortItRowCollider.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace hub {

void Complete::OnTriggerEnter(sv::Collider& other) {
  if (other.CompareTag(SortItRowCollider::kBodyTag)) Invoke("completecall", kDelay);
}

void Complete::completecall() {
  if (complete) complete->SetActive(true);
}

// Invoke finds the method by this name, so both strings must match.
const sv::MethodTable& Complete::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<Complete>().Add("completecall", &Complete::completecall);
  return table;
}

}  // namespace hub
