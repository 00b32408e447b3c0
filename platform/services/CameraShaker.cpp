/*
 * Adds decaying jitter to a transform without losing the pose that game code gives it. ShakeOnce
 * queues shakes; each LateUpdate first recovers the unshaken pose, then ages the shakes, drops
 * finished ones and writes base plus summed offsets. When none remain, the base pose is put back.
 */
#include "platform/services/CameraShaker.h"

#include <cmath>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

namespace sv {
namespace {

Ref<CameraShaker> first;

}  // namespace

CameraShaker* CameraShaker::instance() { return first.get(); }

void CameraShaker::Awake() {
  // The first to awake keeps the place; later ones do not replace it while it lives.
  if (!first) first = this;
}

void CameraShaker::OnDestroy() {
  if (first == this) first.reset();
}

void CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime,
                             float fadeOutTime) {
  // Each shake starts at its own place in the jitter, the same from run to run.
  const float phase = static_cast<float>(++made_) * 7.31f;
  // Negative fades become 0. With both at 0 the shake is dropped in the next LateUpdate before it
  // moves anything.
  shakes_.push_back({magnitude, roughness, Mathf::Max(fadeInTime, 0.0f),
                     Mathf::Max(fadeOutTime, 0.0f), 0, phase});
}

Vector3 CameraShaker::Noise(const Shake& shake, float offset) {
  // Two sines of unrelated rates per axis: smooth, never quite repeating, within [-1, 1].
  const float t = shake.age * shake.roughness + shake.phase + offset;
  auto axis = [t](float a, float b) {
    // The weights 0.6 and 0.4 add up to 1, which bounds the result. The slow sine makes about one
    // cycle per unit of t, so roughness is roughly its cycles per second.
    return 0.6f * std::sin(t * 6.2832f + a) + 0.4f * std::sin(t * 14.45f + b);
  };
  return {axis(0.0f, 1.3f), axis(2.1f, 4.7f), axis(3.9f, 0.4f)};
}

// Rises to 1 over fadeIn, then falls to 0 over fadeOut. With 0.5 and 2, ages 0.25 and 1.5 both
// give 0.5. A zero fadeIn never reaches the first division.
float CameraShaker::Envelope(const Shake& shake) {
  if (shake.age < shake.fadeIn) return shake.age / shake.fadeIn;
  if (shake.fadeOut <= 0) return 0;
  return Mathf::Clamp01(1 - (shake.age - shake.fadeIn) / shake.fadeOut);
}

void CameraShaker::TakePose() {
  // Without this check the offsets would pile up in the base. With base x 2 and offset 0.3,
  // finding 2.3 again keeps 2, while finding 5 makes 5 the new base. Position and rotation are
  // judged separately.
  Transform& t = *transform();
  // What game code put there since the last shaken pose becomes the pose to shake about.
  if (!shaken_ || !(t.localPosition() == shakenPosition_)) basePosition_ = t.localPosition();
  if (!shaken_ || !(t.localRotation() == shakenRotation_)) baseRotation_ = t.localRotation();
}

void CameraShaker::Restore() {
  // An idle shaker writes nothing, leaving the transform to game code.
  if (shaken_) {
    transform()->SetLocalPosition(basePosition_);
    transform()->SetLocalRotation(baseRotation_);
  }
  shaken_ = false;
  positionOffset_ = rotationOffset_ = Vector3();
}

void CameraShaker::LateUpdate() {
  TakePose();
  Vector3 shake;
  for (Shake& s : shakes_) s.age += Time::deltaTime();
  std::erase_if(shakes_, [](const Shake& s) { return s.age >= s.fadeIn + s.fadeOut; });
  if (shakes_.empty()) {
    Restore();
    return;
  }
  Vector3 turn;
  for (const Shake& s : shakes_) {
    const float amount = s.magnitude * Envelope(s);
    shake += Noise(s, 0) * amount;
    turn += Noise(s, 50) * amount;
  }
  positionOffset_ = Vector3::Scale(shake, positionInfluence);
  rotationOffset_ = Vector3::Scale(turn, rotationInfluence);
  // Kept as written, for TakePose to compare with in the next frame.
  shakenPosition_ = basePosition_ + positionOffset_;
  shakenRotation_ = baseRotation_ * Quaternion::Euler(rotationOffset_);
  transform()->SetLocalPosition(shakenPosition_);
  transform()->SetLocalRotation(shakenRotation_);
  shaken_ = true;
}

void CameraShaker::OnDisable() {
  // Picks up moves made since the last shake first, or Restore would undo them.
  TakePose();
  Restore();
  shakes_.clear();
}

}  // namespace sv
