/*
 * Converts between zone units and world points through the box's transform, measuring from the
 * box's centre in both directions.
 */
#include "baseball/field/TargetBox.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace baseball {

namespace {

constexpr float kZoneSteps = 4.0f;
constexpr float kReadBackSteps = 5.0f;

float ToZone(float local, float size) {
  // An aim of 3 lies at +0.25 of the width and reads back as 0.25 * 5 + 2 = 3.25; from 0.4 of the
  // size outwards the clamp holds the result at 0 or 4.
  return std::clamp(local * kReadBackSteps / size, -2.0f, 2.0f) + 2.0f;
}

}  // namespace

sv::Vector3 TargetBox::CalculateTargetWorldPoint(float targetIndexX, float targetIndexY) const {
  const sv::Vector3 local(-width / 2 + targetIndexX * width / kZoneSteps,
                          -height / 2 + targetIndexY * height / kZoneSteps, 0);
  // MultiplyVector leaves out the translation, so the position is added separately.
  return transform()->position() + transform()->localToWorldMatrix().MultiplyVector(local);
}

sv::Vector3 TargetBox::WorldToLocal(const sv::Vector3& worldPos) const {
  return transform()->worldToLocalMatrix().MultiplyPoint3x4(worldPos);
}

float TargetBox::GetHorizontalPos(const sv::Vector3& worldPos) const {
  return ToZone(WorldToLocal(worldPos).x, width);
}

float TargetBox::GetVerticalPos(const sv::Vector3& worldPos) const {
  return ToZone(WorldToLocal(worldPos).y, height);
}

}  // namespace baseball
