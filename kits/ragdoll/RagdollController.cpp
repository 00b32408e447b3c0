/*
 * Switches a figure between its clips and its ragdoll, and keeps the movement root in step with
 * the body. Going loose stops the clips, parks the root's physics and turns the ragdoll on; pushes
 * wait in a list until FixedUpdate hands them to the hips. Coming back places the root under the
 * body, restores its physics and leaves the blend to RagdollSmothToAnimation. The Computer methods
 * fill the saved root pose that Apply and UpdateTheParentTf write back, so they must run first.
 */
#include "kits/ragdoll/RagdollController.h"

#include "baseball/foundation/common/MathUtil.h"
#include "kits/ragdoll/RagdollSmothToAnimation.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/figure/Ragdoll.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider.h"

namespace kits {

using sv::Vector3;

void RagdollController::Awake() {
  ragdollSTA = GetComponent<RagdollSmothToAnimation>();
  if (parentTf) {
    parentRigibody = parentTf->gameObject()->GetComponent<sv::Rigidbody>();
    parentCollider = parentTf->gameObject()->GetComponent<sv::Collider>();
  }
}

sv::Ragdoll* RagdollController::ragdoll() const { return GetComponent<sv::Ragdoll>(); }

void RagdollController::OnDie() {
  // Stopping the clips also matters for the way back: CrossFadeAnim blends out of the ragdoll only
  // when nothing is playing.
  if (auto* clips = GetComponent<sv::Animation>()) clips->Stop();
  OnRagdoll();
  RecordOldInf();
  AddFroceOnRagdoll(Vector3{0, 0, 1} * 10 + Vector3{0, 1, 0} * 10, sv::ForceMode::VelocityChange);
  sv::Debug::Log("on die....");
}

void RagdollController::OnRevive() { CloseRagdoll("walk", 2); }

// isDie is flipped here alone; calling OnDie or OnRevive directly leaves it as it was.
void RagdollController::OnChangeState() {
  if (isDie) OnRevive();
  else OnDie();
  isDie = !isDie;
}

void RagdollController::OpenRagdoll() {
  if (auto* clips = GetComponent<sv::Animation>()) clips->Stop();
  OnRagdoll();
  RecordOldInf();
}

// The root is placed while the bones still lie as the ragdoll left them, so the blend starts
// from the fallen pose around the root's new place.
void RagdollController::CloseRagdoll(std::string_view toAnimationName, float fadeTime) {
  ComputerTransform();
  // This overload only restores the root and clears the flag. The ragdoll itself is let go by the
  // cross-fade below.
  CloseRagdoll();
  if (ragdollSTA) ragdollSTA->CrossFadeAnim(toAnimationName, fadeTime);
}

void RagdollController::SetRootLoose(bool loose) {
  // A kinematic body ignores forces and a trigger collider blocks nothing, so the parked root
  // neither falls nor shoves the loose bones.
  if (parentRigibody) parentRigibody->SetIsKinematic(loose);
  if (parentCollider) parentCollider->SetIsTrigger(loose);
}

void RagdollController::OnRagdoll() {
  SetRootLoose(true);
  if (auto* r = ragdoll()) r->On();
  isRagdoll = true;
}

void RagdollController::CloseRagdoll() {
  SetRootLoose(false);
  isRagdoll = false;
}

void RagdollController::RecordOldInf() {
  if (rootTf) oldRootPos = rootTf->position();
}

void RagdollController::AddFroceOnRagdoll(const Vector3& force, sv::ForceMode mode) {
  pushes.push_back({force, mode});
}

void RagdollController::FixedUpdate() {
  sv::Ragdoll* r = ragdoll();
  sv::Rigidbody* hips = r ? r->body(sv::FigureBone::Hips) : nullptr;
  if (hips) {
    for (const Push& push : pushes) hips->AddForce(push.force, push.mode);
  }
  // Cleared even when there are no hips, so a push made without a ragdoll is dropped and can't
  // strike a later one.
  pushes.clear();
}

void RagdollController::SetVelocityForAllRigidbody(const Vector3& velocity) {
  sv::Ragdoll* r = ragdoll();
  if (!r) return;
  for (int i = 0; i < sv::kFigureBoneCount; ++i) {
    if (sv::Rigidbody* body = r->body(sv::FigureBones::At(i))) body->SetVelocity(velocity);
  }
}

void RagdollController::UpdateTheParentTf() {
  if (!isRagdoll || !parentTf || !rootTf) return;
  ComputerPosition();
  ComputerRotation();
  parentTf->SetRotation(sv::Quaternion::Euler(0, parentRotateY, 0));
  rootTf->SetPositionAndRotation(rootOldPos, rootOldRotation);
}

void RagdollController::ComputerTransform() {
  if (!parentTf || !rootTf) return;
  ComputerPosition();
  ComputerRotation();
  Apply();
}

void RagdollController::ComputerPosition() {
  // Saved before the parent moves, since moving it carries rootTf along; the saved pose is what
  // puts the body back.
  rootOldPos = rootTf->position();
  Vector3 p;
  int feet = 0;
  for (const auto& toe : toeTfs) {
    if (!toe) continue;
    p += toe->position();
    ++feet;
  }
  // Without toes the root keeps its place and only turns.
  if (feet == 0) return;
  p = p / static_cast<float>(feet);
  // Lifts the root by half the collider's height, for a root whose origin is at its middle. Toes
  // at (1, 0, 0) and (3, 0, 0) with a collider 2 high give (2, 1, 0).
  if (IsMiddleCenter && parentCollider) p.y += parentCollider->bounds().size().y / 2;
  parentTf->SetPosition(p);
}

void RagdollController::ComputerRotation() {
  rootOldRotation = rootTf->rotation();
  parentRotateY = RootRotateEulerY();
}

void RagdollController::Apply() {
  parentTf->SetRotation(sv::Quaternion::Euler(0, parentRotateY, 0));
  rootTf->SetPositionAndRotation(rootOldPos, rootOldRotation);
}

bool RagdollController::IsSmoothRagdollToAnimationOver() const {
  return !ragdollSTA || ragdollSTA->IsSmoothFromRagollOver();
}

Vector3 RagdollController::RootForwardDir() {
  // If either marker is missing, the last direction found is used again.
  if (dirTfs[0] && dirTfs[1]) rootForwardDir = dirTfs[1]->position() - dirTfs[0]->position();
  return rootForwardDir;
}

float RagdollController::RootRotateEulerY() {
  const Vector3 up{0, 1, 0};
  const Vector3 f = RootForwardDir();
  // Takes out the upward part so that only the heading on the ground is left: (3, 4, 4) becomes
  // (3, 0, 4).
  proRootFoward = f - up * Vector3::Dot(up, f);
  rootRotateEulerY = baseball::MathUtil::AngleAroundAxis({0, 0, 1}, proRootFoward, up);
  return rootRotateEulerY;
}

}  // namespace kits
