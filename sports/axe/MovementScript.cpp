/*
 * Starts an endless back-and-forth tween and spins the object each frame if asked.
 */
#include "sports/axe/MovementScript.h"

#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"

namespace axe {

void MovementScript::Start() {
  rot = sv::Random::Range(rotVal.x, rotVal.y);
  sv::Transform& t = *transform();
  const sv::Vector3 at = t.localPosition();
  // The distance is relative to the starting position, and X wins when both axes are set.
  if (X) {
    motion_ = sv::Tweens::LocalMoveX(t, at.x + moveXVal, moveTime);
  } else if (Y) {
    motion_ = sv::Tweens::LocalMoveY(t, at.y + moveYVal, moveTime);
  } else {
    return;
  }
  motion_.SetEase(sv::Ease::Linear).SetLoops(-1, sv::LoopType::Yoyo);
}

void MovementScript::Update() {
  if (rotate) transform()->Rotate({0, 0, rot * sv::Time::deltaTime()});
}

// The endless tween would otherwise outlive the transform it moves.
void MovementScript::OnDestroy() { motion_.Kill(); }

}  // namespace axe
