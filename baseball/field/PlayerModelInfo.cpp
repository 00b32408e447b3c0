/*
 * Keeps a body model's drop shadow beneath its hips and makes the hand point that a held ball
 * hangs from.
 */
#include "baseball/field/PlayerModelInfo.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/Figure.h"

namespace baseball {

void PlayerModelInfo::Update() {
  if (!shadow || !MeshesForUniform) return;
  const sv::Transform* hips = MeshesForUniform->bone(sv::FigureBone::Hips);
  if (!hips) return;
  // Only x and z follow the hips, in the model's local space; the height stays 0.01, so a jump
  // doesn't lift the shadow.
  const sv::Vector3 under = transform()->InverseTransformPoint(hips->position());
  shadow->transform()->SetLocalPosition({under.x, 0.01f, under.z});
}

sv::Transform& PlayerModelInfo::AddBallCarryingPoint(sv::Figure& figure) {
  sv::Transform& grip = *figure.point(sv::FigurePoint::GripR);
  sv::GameObject& point = *sv::GameObject::Create("BallCarryingPoint", &grip);
  figure.Attach(point, grip);
  return *point.transform();
}

}  // namespace baseball
