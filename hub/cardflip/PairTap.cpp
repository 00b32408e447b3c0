/*
 * Reads the first touch and casts a ray from it; Hit does not check that a touch exists, so
 * callers ask Ended first.
 */
#include "hub/cardflip/PairTap.h"

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace hub {

bool PairTap::Ended() {
  return sv::Input::touchCount() > 0 && sv::Input::GetTouch(0).phase == sv::TouchPhase::Ended;
}

sv::GameObject* PairTap::Hit(std::string_view tag) {
  const sv::Camera* camera = sv::Camera::main();
  if (!camera) return nullptr;
  const sv::Vector2 point = sv::Input::GetTouch(0).position;
  sv::RaycastHit hit;
  if (!sv::Physics::Raycast(camera->ScreenPointToRay({point.x, point.y, 0}), hit)) return nullptr;
  sv::GameObject* object = hit.collider->gameObject();
  // Only the nearest collider counts, so an untagged object in front hides a tagged one.
  return object->CompareTag(tag) ? object : nullptr;
}

}  // namespace hub
