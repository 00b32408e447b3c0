/*
 * Switches from the flight view to the target camera when an arrow enters the volume, and back
 * after a delay. OnTriggerEnter schedules switchCamera by name, so that name must stay registered
 * in Methods.
 */
#include "sports/archery/targetRange.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "sports/archery/arrowScript.h"
#include "sports/archery/shooot.h"

namespace archery {

void targetRange::OnTriggerEnter(sv::Collider& other) {
  if (other.gameObject()->name() != "Arrow") return;
  if (mainCam) mainCam->SetEnabled(false);
  if (arrowCam) arrowCam->SetEnabled(false);
  if (targetCam) targetCam->SetEnabled(true);
  Invoke("switchCamera", kWatchSeconds);
}

void targetRange::switchCamera() {
  // Uses the same field of view and angles as arrowScript::FreeBow, so either way back leaves the
  // camera looking straight down the range.
  if (mainCam) {
    mainCam->fieldOfView = arrowScript::kResetFov;
    mainCam->transform()->SetLocalEulerAngles({0, 90, 0});
    mainCam->SetEnabled(true);
  }
  if (arrowCam) arrowCam->SetEnabled(false);
  if (targetCam) targetCam->SetEnabled(false);
  // Clearing isShooting here frees the bow even if the arrow has not done so yet.
  if (auto* bow = gameManager ? gameManager->GetComponent<shooot>() : nullptr) bow->isShooting = false;
}

const sv::MethodTable& targetRange::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<targetRange>().Add("switchCamera", &targetRange::switchCamera);
  return table;
}

}  // namespace archery
