/*
 * Turns a press into a thrown axe. Update ignores presses without a canvas or once the attempt is
 * over, converts the pointer to a world point, and reports the throw to ButtonCanvas before
 * creating the axe there.
 */
#include "sports/axe/GameControlleraxe.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/math/Quaternion.h"
#include "platform/render/Camera.h"
#include "sports/axe/AxeController.h"
#include "sports/axe/ButtonCanvas.h"

namespace axe {

void GameControlleraxe::Update() {
  if (!sv::Input::GetMouseButtonDown(0) || !bc || bc->axeOver || bc->lose || bc->win) return;
  sv::Camera* camera = sv::Camera::main();
  if (!camera) return;
  const sv::Vector3 pointer = sv::Input::mousePosition();
  sv::Vector3 at = camera->ScreenToWorldPoint({pointer.x, pointer.y, 1});
  // The offset comes off before the limit is tested: with 0.6 and 3.5, a press below world height
  // 4.1 throws.
  at.y -= axeOffset;
  sv::Debug::Log(std::to_string(at.y));
  if (at.y < upperTouchLimit) {
    bc->Axed();
    if (sv::GameObject* thrown = sv::Templates::Instantiate(axe.name, at, sv::Quaternion::identity())) {
      if (auto* flight = thrown->GetComponent<AxeController>()) flight->clickPosition = at;
    }
  }
  // A press too high to throw still hides the start text.
  if (StartText) StartText->SetActive(false);
}

}  // namespace axe
