/*
 * Turns the bat about the vertical from the time since a swing began, and gives the same angles as
 * matrices for any time asked. A swing is running while currentSwingTime_ is below swingTime;
 * setting them equal puts the bat at rest.
 */
#include "baseball/field/Bat.h"

#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/time/Time.h"

namespace baseball {

void Bat::Awake() {
  cachedRotation_ = transform()->localEulerAngles();
  currentSwingTime_ = swingTime;
}

void Bat::Update() {
  if (currentSwingTime_ >= swingTime) return;
  // The cap makes the last step land exactly on endAngle.
  currentSwingTime_ = std::min(swingTime, sv::Time::time() - swingStartTime_);
  SetAngle(GetAngleForTime(currentSwingTime_));
}

void Bat::StartSwing() {
  isBunting_ = false;
  swingStartTime_ = sv::Time::fixedTime();
  currentSwingTime_ = 0;
  SetAngle(startAngle);
}

void Bat::StartBunt() {
  isBunting_ = true;
  SetAngle(buntAngle);
  swingStartTime_ = sv::Time::fixedTime();
}

void Bat::InitPosition() {
  SetAngle(startAngle);
  currentSwingTime_ = swingTime;
}

void Bat::SetHandedness(EHandedness hand) {
  handednessMultiplier_ = hand == EHandedness::Left ? -1.0f : 1.0f;
}

float Bat::GetAngleForTime(float time) const {
  // A bunt ignores time, so a swing still running cannot turn the bat away.
  if (isBunting_) return buntAngle;
  if (time <= 0) return startAngle;
  if (time >= swingTime) return endAngle;
  // With the default curve, half the swing time gives 100 + 0.5 * (-160) = 20 degrees.
  return startAngle + angleCurve.Evaluate(time / swingTime) * (endAngle - startAngle);
}

sv::Matrix4x4 Bat::GetMatrixForAngle(float angle) const {
  // A left-handed bat mirrors z.
  return sv::Matrix4x4::TRS(transform()->position(), sv::Quaternion::Euler(0, angle, 0),
                            sv::Vector3(1, 1, handednessMultiplier_))
      .inverse();
}

float Bat::GetNormalAngle(float angle) const {
  return handednessMultiplier_ < 0 ? 270 - angle : 90 - angle;
}

void Bat::SetAngle(float angle) {
  cachedRotation_.y = angle;
  transform()->SetLocalEulerAngles({cachedRotation_.x, angle, cachedRotation_.z});
}

float CalculateFUpWeight(const sv::Vector2& aimPos) {
  const sv::Vector2 p0(-0.6f, 3.2f), p1(1.8f, 3.0f), p2(0.6f, 1.0f), q(-0.6f, 3.0f);
  const float weight = sv::Vector2::Angle(p2 - p0, aimPos - q) / sv::Vector2::Angle(p1 - p0, p2 - p0);
  // Aim (0.6, 2) gives about 21.6 / 56.6 = 0.38.
  return weight > 0 && weight <= 1 ? weight : 0.5f;
}

}  // namespace baseball
