#include "hub/ballsort/GizmosController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/services/Haptics.h"

namespace hub {

void GizmosController::OnMouseDown() {
  if (auto* c = catcher()) c->SetEnabled(true);
  const sv::Camera* camera = sv::Camera::main();
  if (!camera) return;
  screenDepth = camera->WorldToScreenPoint(transform()->position()).z;
  offset = transform()->position() - PointerAtDepth();
  sv::Haptics::HeavyImpact();
}

// A slot that caught the ball turned its catcher off: the ball stays in the slot for the rest
// of this drag instead of following the pointer out of it.
void GizmosController::OnMouseDrag() {
  const sv::SphereCollider* c = catcher();
  if (!sv::Camera::main() || (c && !c->enabled())) return;
  transform()->SetPosition(PointerAtDepth() + offset);
}

sv::SphereCollider* GizmosController::catcher() const {
  if (transform()->childCount() == 0) return nullptr;
  return transform()->GetChild(0)->gameObject()->GetComponent<sv::SphereCollider>();
}

sv::Vector3 GizmosController::PointerAtDepth() const {
  const sv::Vector3 pointer = sv::Input::mousePosition();
  return sv::Camera::main()->ScreenToWorldPoint({pointer.x, pointer.y, screenDepth});
}

}  // namespace hub
