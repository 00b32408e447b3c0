/*
 * Searches the tagged balls every frame and turns the umpire towards one still in play.
 */
#include "sports/tennis/RotateReferee.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "sports/tennis/TennisBall.h"

namespace tennis {

void RotateReferee::Update() {
  const sv::Transform* watched = nullptr;
  for (sv::GameObject* object : sv::GameObject::FindGameObjectsWithTag(TennisBall::kTag)) {
    const TennisBall* ball = object->GetComponent<TennisBall>();
    if (ball && !ball->inactive) watched = object->transform();
  }
  if (!watched) return;
  const sv::Vector3 at = watched->position();
  // Aiming at the ball's x and z but at the umpire's own height keeps him from tilting.
  transform()->LookAt({at.x, transform()->position().y, at.z});
}

}  // namespace tennis
