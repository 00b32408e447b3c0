/*
 * Solves a two-bone limb in closed form: it finds where the middle joint must lie from the bone
 * lengths and the distance to the goal, then swings the upper bone and folds the lower one to
 * match. The pose before and after each solve is kept, so the next solve can undo its own result
 * first.
 */
#include "platform/figure/LimbSolver.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace sv {
namespace {

constexpr float kTiny = 1e-6f;

}  // namespace

void LimbSolver::TakePose(const Limb& limb) {
  // Unchanged since the last solve: no clip wrote the limb, so start from the pose it had then.
  if (solved_ && limb.upper->localRotation() == solvedUpper_ &&
      limb.lower->localRotation() == solvedLower_) {
    limb.upper->SetLocalRotation(posedUpper_);
    limb.lower->SetLocalRotation(posedLower_);
  }
  posedUpper_ = limb.upper->localRotation();
  posedLower_ = limb.lower->localRotation();
  // Set again only at the end of a full solve, so an early return leaves the limb as posed and
  // solved() false.
  solved_ = false;
}

// Takes the first hint that is not parallel to the reach and keeps the part of it square to the
// reach. Up and forward are square to each other, so one of them serves when both pole and elbow
// lie along the reach.
Vector3 LimbSolver::BendDirection(const Vector3& pole, const Vector3& reach, const Vector3& elbow) {
  for (const Vector3& hint : {pole, elbow, Vector3::up(), Vector3::forward()}) {
    const Vector3 across = Vector3::ProjectOnPlane(hint, reach);
    if (across.sqrMagnitude() > kTiny) return across.normalized();
  }
  return Vector3::right();
}

void LimbSolver::Solve(const Limb& limb, const Vector3& goal, float weight) {
  TakePose(limb);
  if (weight <= 0) return;
  const Vector3 a = limb.upper->position(), b = limb.lower->position(), c = limb.end->position();
  const float upper = Vector3::Distance(a, b), lower = Vector3::Distance(b, c);
  const Vector3 target = Vector3::Lerp(c, goal, weight);
  const Vector3 reach = target - a;
  const float distance = reach.magnitude();
  if (distance < kTiny || upper < kTiny || lower < kTiny) return;
  const Vector3 along = reach / distance;
  // Keeps the triangle closable, neither fully straight nor fully folded: bones of 0.3 and 0.25
  // allow spans from 0.0501 to just under 0.55.
  const float span =
      std::clamp(distance, std::abs(upper - lower) + 1e-4f, (upper + lower) * 0.99999f);
  // Law of cosines for the angle at the upper joint. With both bones and the span at 0.3 the
  // cosine is 0.5, which puts the elbow 0.15 along the reach and about 0.26 out toward the bend.
  const float cosine =
      std::clamp((upper * upper + span * span - lower * lower) / (2 * upper * span), -1.0f, 1.0f);
  const Vector3 bend = BendDirection(limb.pole, along, b - a);
  const Vector3 elbow =
      a + along * (upper * cosine) + bend * (upper * std::sqrt(1 - cosine * cosine));
  // Turned in world space, worked out from one walk up the hierarchy: the upper bone's turn
  // carries the lower bone and the end rigidly about the shoulder.
  const Quaternion parent = limb.upper->parent()->rotation();
  const Quaternion upperTurn = parent * limb.upper->localRotation();
  const Quaternion swing = Quaternion::FromToRotation(b - a, elbow - a);
  limb.upper->SetLocalRotation(Quaternion::Inverse(parent) * swing * upperTurn);
  const Vector3 end = a + swing * (c - a);
  const Quaternion fold = Quaternion::FromToRotation(end - elbow, a + along * span - elbow);
  const Quaternion carried = swing * upperTurn;
  // The fold is a turn in world space; wrapping it in the carried rotation and its inverse
  // restates it in the upper bone's new frame, where the lower bone's local rotation lives.
  limb.lower->SetLocalRotation(Quaternion::Inverse(carried) * fold * carried *
                               limb.lower->localRotation());
  // Read back from the transforms, because TakePose compares for exact equality with what they
  // hold.
  solvedUpper_ = limb.upper->localRotation();
  solvedLower_ = limb.lower->localRotation();
  solved_ = true;
}

}  // namespace sv
