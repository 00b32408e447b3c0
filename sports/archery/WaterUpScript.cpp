/*
 * Raises the water towards one of two heights fixed in Start, chosen by the static stone count
 * that StoneFell advances.
 */
#include "sports/archery/WaterUpScript.h"

#include "platform/core/Transform.h"

namespace archery {

bool WaterUpScript::isWaterUp = false;
int WaterUpScript::noOfBallHitz = 0;

void WaterUpScript::Start() {
  isWaterUp = false;
  noOfBallHitz = 0;
  const sv::Vector3 at = transform()->position();
  end1 = at + sv::Vector3{0, 0.5f, 0};
  end2 = at + sv::Vector3{0, 1, 0};
}

void WaterUpScript::StoneFell() {
  ++noOfBallHitz;
  isWaterUp = true;
}

void WaterUpScript::Update() {
  if (!isWaterUp || (noOfBallHitz != 1 && noOfBallHitz != 2)) return;
  const sv::Vector3& end = noOfBallHitz == 1 ? end1 : end2;
  transform()->SetPosition(sv::Vector3::Lerp(transform()->position(), end, 0.05f));
}

}  // namespace archery
