/*
 * Swings a prop each frame and raises its near end once for each ball count reached.
 */
#include "sports/archery/MoverWithWater.h"

#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "sports/archery/MoverRotator.h"
#include "sports/archery/WaterUpScript.h"

namespace archery {

void MoverWithWater::Start() {
  startPos = initialPos = transform()->position();
  isOnce = isTwice = true;
}

void MoverWithWater::Update() {
  if (isMovable && endPos) {
    startTime += 2 * sv::Time::deltaTime();
    transform()->SetPosition(MoverRotator::Swing(startPos, endPos->position(), startTime, moveSpeed));
  }
  // Exact counts are matched: seeing 1 and later 2 lifts 0.5 + 1 = 1.5 in all, while going
  // straight to 2 lifts 1. The flags stop a lift repeating every frame.
  if (WaterUpScript::noOfBallHitz == 2 && isTwice) {
    isTwice = false;
    startPos += sv::Vector3{0, 1, 0};
  } else if (WaterUpScript::noOfBallHitz == 1 && isOnce) {
    isOnce = false;
    startPos += sv::Vector3{0, 0.5f, 0};
  }
}

}  // namespace archery
