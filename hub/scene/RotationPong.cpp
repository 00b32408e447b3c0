/*
 * Blends between the two orientations with a factor that runs 0 to 1 and back: at speed 0.5 each
 * way takes two seconds.
 */
#include "hub/scene/RotationPong.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace hub {

void RotationPong::Update() {
  const float t = sv::Mathf::PingPong(sv::Time::time() * speed, 1);
  transform()->SetLocalRotation(
      sv::Quaternion::Lerp(sv::Quaternion::Euler(fromVector), sv::Quaternion::Euler(toVector), t));
}

}  // namespace hub
