/*
 * Re-aims its object from the main camera's position each frame and leaves the rotation alone
 * while there is no main camera.
 */
#include "sports/tennis/FaceCamera.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace tennis {

void FaceCamera::Update() {
  const sv::Camera* camera = sv::Camera::main();
  if (!camera) return;
  transform()->LookAt(camera->transform()->position() * 2 - transform()->position());
}

}  // namespace tennis
