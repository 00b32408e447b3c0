/*
 * Builds the offset functions that a vibration tween adds to its start value. Each factory returns
 * a closure over its own settings, which Apply calls with the eased time.
 */
#include "platform/tween/VibrationTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/math/Random.h"

namespace sv {

VibrationTween::VibrationTween(Getter get, Setter set, Offset offset)
    : get_(std::move(get)), set_(std::move(set)), offset_(std::move(offset)) {}

VibrationTween::Offset VibrationTween::Punch(Vector3 punch, int vibrato, float elasticity) {
  const float swings = static_cast<float>(std::max(1, vibrato));
  elasticity = Mathf::Clamp01(elasticity);
  return [=](float t) {
    const float wave = std::sin(t * swings * Mathf::PI);
    // At time 1 the factor 1 - t is 0, so a punch ends exactly at the start value whatever the
    // wave is.
    return punch * ((wave >= 0 ? wave : wave * elasticity) * (1 - t));
  };
}

VibrationTween::Offset VibrationTween::Shake(Vector3 strength, int vibrato, float duration) {
  // At least two segments, so one random point lies between the ends: 10 * 0.5 s gives 5 segments
  // and 6 points.
  const int segments = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
  // Drawn once, at creation, so a seeded run repeats the same shake.
  auto points = std::make_shared<std::vector<Vector3>>(segments + 1);
  for (int i = 1; i < segments; ++i) {
    const float fade = 1 - static_cast<float>(i) / segments;
    const Vector3 r(Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f),
                    Random::Range(-1.0f, 1.0f));
    (*points)[i] = Vector3::Scale(r, strength) * fade;
  }
  return [points, segments](float t) {
    const float at = Mathf::Clamp01(t) * segments;
    // At t = 1 `at` equals segments; the cap keeps i + 1 inside the list.
    const int i = std::min(segments - 1, static_cast<int>(at));
    return Vector3::LerpUnclamped((*points)[i], (*points)[i + 1], at - i);
  };
}

}  // namespace sv
