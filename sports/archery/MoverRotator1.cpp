/*
 * Applies MoverRotator's static spin and swing to this prop, with its own clock and both ends
 * taken from objects.
 */
#include "sports/archery/MoverRotator1.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace archery {

void MoverRotator1::Start() {
  if (endPos1) startPos = endPos1->position();
}

void MoverRotator1::Update() {
  const float dt = sv::Time::deltaTime();
  if (isRotate) MoverRotator::Spin(*transform(), RotationDir, rotateSpeed, dt);
  if (!isMovable || !endPos || !endPos1) return;
  startTime += 2 * dt;
  // endPos1 is passed as `from`, so the swing begins near endPos.
  transform()->SetPosition(MoverRotator::Swing(endPos1->position(), endPos->position(), startTime, moveSpeed));
}

}  // namespace archery
