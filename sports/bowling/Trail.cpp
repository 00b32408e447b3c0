/*
 * Each frame, moves its object to the world point under the first touch; without a touch or a main
 * camera it stays put.
 */
#include "sports/bowling/Trail.h"

#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace bowling {

void Trail::Update() {
  sv::Camera* camera = sv::Camera::main();
  if (sv::Input::touchCount() == 0 || !camera) return;
  const sv::Vector2 at = sv::Input::GetTouch(0).position;
  transform()->SetPosition(camera->ScreenToWorldPoint({at.x, at.y, kDepth}));
}

}  // namespace bowling
