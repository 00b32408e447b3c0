/*
 * Shrinks the ring from its open size over the time given to `BringIn`, until a dismissal stops
 * and colours it.
 */
#include "baseball/screen/PitchController.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace baseball {
namespace {

// The middle of the good window (0.48..0.6): where the ring meets the circle.
constexpr float kSweetSpot = 0.54f;

}  // namespace

float PitchController::ScaleAt(float timing) const {
  // Linear in `timing`: with `openScale` 2.6, 0 gives 2.6 and 0.54 gives 1. At 1 the line would be
  // below zero, so the floor of 0.15 applies.
  return std::max(0.15f, openScale - (openScale - 1) * timing / kSweetSpot);
}

void PitchController::BringIn(float seconds) {
  // The minimum keeps the division in `Update` away from zero.
  seconds_ = std::max(0.05f, seconds);
  elapsed_ = 0;
  running_ = true;
  Paint(sv::Color::white());
  if (ring) ring->transform()->SetLocalScale(sv::Vector3::one() * ScaleAt(0));
}

void PitchController::Paint(const sv::Color& color) {
  for (const auto& part : ringParts) {
    if (part) part->SetColor(color);
  }
}

void PitchController::GoodDismiss() {
  running_ = false;
  Paint(sv::Color(0.3f, 1, 0.35f));
}

void PitchController::BadDismiss() {
  running_ = false;
  Paint(sv::Color(1, 0.3f, 0.25f));
}

void PitchController::Update() {
  if (!running_ || !ring) return;
  elapsed_ += sv::Time::deltaTime();
  ring->transform()->SetLocalScale(sv::Vector3::one() * ScaleAt(elapsed_ / seconds_));
}

}  // namespace baseball
