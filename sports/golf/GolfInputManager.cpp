/*
 * Turns the mouse button into press, hold and release calls on the ball. Update has two states,
 * told apart by canRotate: the press measures its distance from the ball once, and that distance
 * decides for the whole drag whether the ball hears of it.
 */
#include "sports/golf/GolfInputManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Ray.h"
#include "platform/render/Camera.h"
#include "sports/golf/GolfBallControl.h"
#include "sports/golf/GolfGameManager.h"
#include "sports/golf/GolfLevelManagers.h"

namespace golf {

void GolfInputManager::Update() {
  GolfGameManager* game = GolfGameManager::singleton.get();
  GolfLevelManagers* levels = GolfLevelManagers::instance.get();
  GolfBallControl* ball = GolfBallControl::instance.get();
  if (!game || game->gameStatus != GolfGameStatus::Playing || !levels || !ball) return;
  // The ball hides its marker at the strike and shows it again at rest, so no drag begins while it
  // rolls.
  if (!levels->AreaAffactor || !levels->AreaAffactor->activeInHierarchy()) return;
  if (!canRotate) {
    if (!sv::Input::GetMouseButtonDown(0)) return;
    Measure();
    canRotate = true;
    if (Near()) ball->MouseDownMethod();
    return;
  }
  if (sv::Input::GetMouseButton(0)) {
    if (Near()) ball->MouseNormalMethod();
    return;
  }
  // Cleared even when the press was too far from the ball, so the next press is measured afresh.
  canRotate = false;
  if (Near()) ball->MouseUpMethod();
}

// How far from the ball the press lies, in the plane through the ball that faces the camera;
// a ray along that plane leaves the last distance as it was.
void GolfInputManager::Measure() {
  sv::Camera* camera = sv::Camera::main();
  GolfBallControl* ball = GolfBallControl::instance.get();
  if (!camera || !ball) return;
  const sv::Ray ray = camera->ScreenPointToRay(sv::Input::mousePosition());
  const sv::Vector3 normal = camera->transform()->forward();
  const sv::Vector3 centre = ball->transform()->position();
  const float across = sv::Vector3::Dot(ray.direction, normal);
  if (across == 0) return;
  // Where the ray meets the plane; a negative value means the plane lies behind the ray's origin,
  // and the last distance stays then too.
  const float along = sv::Vector3::Dot(centre - ray.origin, normal) / across;
  if (along < 0) return;
  const sv::Vector3 at = ray.origin + ray.direction * along;
  distanceBetweenBallAndMouseClick = sv::Vector3::Distance(at, centre);
}

}  // namespace golf
