/*
 * Reads the pointer every frame and turns it into a sideways marker position through a ray from
 * the camera. A press records the start, a hold moves the marker, and a release settles it and
 * starts the figure's animation.
 */
#include "sports/soccer/NFLShoot.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"
#include "platform/render/Camera.h"

namespace soccer {
namespace {

sv::Vector2 Pointer() {
  const sv::Vector3 at = sv::Input::mousePosition();
  return {at.x, at.y};
}

// The field under the screen point, if the ray from the camera meets anything.
bool Under(sv::Camera* camera, sv::Vector2 at, sv::RaycastHit& hit) {
  return camera && sv::Physics::Raycast(camera->ScreenPointToRay({at.x, at.y, 0}), hit,
                                        NFLShoot::kReach);
}

void LogGround(const sv::Vector3& point) {
  const sv::Vector3 flat = sv::Vector3{point.x, 0, point.z}.normalized();
  sv::Debug::Log("(" + std::to_string(flat.x) + ", " + std::to_string(flat.y) + ", " +
                 std::to_string(flat.z) + ")");
}

}  // namespace

void NFLShoot::Update() {
  if (!_isShooting || !_enableTouch) return;
  const sv::Vector2 at = Pointer();
  // The frame of the press only stores positions, so the marker first moves on a later frame while
  // the button is held.
  if (sv::Input::GetMouseButtonDown(0)) {
    beginPos = _prePos = _curPos = at;
  } else if (sv::Input::GetMouseButton(0)) {
    Held(at);
  } else if (sv::Input::GetMouseButtonUp(0)) {
    Released(at);
  }
}

void NFLShoot::Held(sv::Vector2 at) {
  _prePos = _curPos;
  _curPos = at;
  sv::RaycastHit hit;
  // A ray that meets nothing leaves both the marker and `_isShoot` as they were.
  if (!Under(_mainCam.get(), at, hit)) return;
  _isShoot = true;
  if (Target) {
    const sv::Vector3 was = Target->transform()->position();
    // Only x follows the hit, so the marker keeps its height and depth.
    Target->transform()->SetPosition({hit.point.x, was.y, was.z});
  }
  LogGround(hit.point);
}

void NFLShoot::Released(sv::Vector2 at) {
  if (_isShoot) _canControlBall = false;
  sv::RaycastHit hit;
  if (Under(_mainCam.get(), at, hit)) {
    LogGround(hit.point);
    // Both bounds count as inside. A release at x = 3 only logs, and the marker stays where the
    // last hold put it.
    if (hit.point.x >= -kWidest && hit.point.x <= kWidest) {
      if (Target) {
        const sv::Vector3 was = Target->transform()->position();
        Target->transform()->SetPosition({hit.point.x, was.y, was.z});
      }
    } else {
      sv::Debug::Log("OUT " + std::to_string(hit.point.x));
    }
  }
  // This stands outside the ray test, so a release over nothing still triggers the animation.
  if (auto* animator = Player ? Player->GetComponent<sv::Animator>() : nullptr) {
    animator->SetTrigger("Go");
  }
}

}  // namespace soccer
