/*
 * Sets the camera's distance from the centre in the late update, using the largest of the set-up
 * distance and the distances that the height and the width need.
 */
#include "devscenes/ViewFit.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace devscenes {

void ViewFit::LateUpdate() { Fit(); }

void ViewFit::Fit() {
  const sv::Camera* camera = GetComponent<sv::Camera>();
  if (!camera) return;
  const float tanHalf = std::tan(camera->fieldOfView * 0.5f * sv::Mathf::Deg2Rad);
  // The floor of 0.1 keeps the width's division below away from zero in a very narrow window.
  const float aspect = std::max(camera->aspect(), 0.1f);
  sv::Transform& view = *transform();
  if (nearest_ < 0) nearest_ = (view.position() - center).magnitude();
  // With a 90 degree field of view, tanHalf is 1: a 20 by 10 box at aspect 0.5 needs 5 for its
  // height and 10 / 0.5 = 20 for its width, so 20 wins unless nearest_ is larger.
  const float distance = std::max({nearest_, size.y / 2 / tanHalf, size.x / 2 / (tanHalf * aspect)});
  view.SetPosition(center - view.forward() * distance);
}

}  // namespace devscenes
