#include "hub/pairdrop/DragObjectmatchpair.h"

#include "hub/pairdrop/GameManagermatchpair.h"
#include "hub/pairdrop/PassId.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"

namespace hub {

void DragObjectmatchpair::Start() { StartingPost = transform()->position(); }

// A matched item has its drag turned off: it no longer answers the pointer.
void DragObjectmatchpair::OnMouseDown() {
  if (!enabled()) return;
  const PassId* pass = GetComponent<PassId>();
  GameManagermatchpair::pickUpObject = pass ? pass->id : 0;
  if (GameManagermatchpair* gm = GameManagermatchpair::gm.get()) gm->CurrentObject = gameObject();
  sv::Haptics::MediumImpact();
  isDown = true;
}

// The physics step runs between this drag and the next update, so the item is held at its
// carrying height here too: the step sees it where the player sees it, not dipping into the
// table or the other toys with every move of the pointer.
void DragObjectmatchpair::OnMouseDrag() {
  if (isDown) transform()->SetPosition(Lifted(GetMouseAsWorldPoint() + mOffset));
}

void DragObjectmatchpair::OnMouseUp() {
  if (!isDown) return;
  isDown = false;
  sv::Haptics::MediumImpact();
}

void DragObjectmatchpair::Update() {
  sv::Transform& t = *transform();
  if (isDown) {
    if (const sv::Camera* camera = sv::Camera::main()) {
      mZCoord = camera->WorldToScreenPoint(t.position()).z;
      mOffset = t.position() - GetMouseAsWorldPoint();
    }
  }
  const float scale = isDown ? kHeldScale : kRestScale;
  t.SetLocalScale(
      sv::Vector3::Lerp(t.localScale(), {scale, scale, scale}, kScaleRate * sv::Time::deltaTime()));
  if (isDown) t.SetPosition(Lifted(t.position()));
}

// Towards the carrying height, by as much as the item's distance into the table (0..1).
sv::Vector3 DragObjectmatchpair::Lifted(sv::Vector3 position) {
  position.y = sv::Mathf::Lerp(position.y, kCarryHeight, position.z);
  return position;
}

sv::Vector3 DragObjectmatchpair::GetMouseAsWorldPoint() const {
  const sv::Camera* camera = sv::Camera::main();
  if (!camera) return transform()->position();
  sv::Vector3 point = sv::Input::mousePosition();
  point.z = mZCoord;
  return camera->ScreenToWorldPoint(point);
}

}  // namespace hub
