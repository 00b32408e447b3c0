/*
 * Builds, edits and evaluates a curve held as two parallel lists, the keys sorted by time and a
 * flag for each. SetKeys replaces both lists, while single-key edits go through Insert and
 * RemoveKey, which change both at the same index and then refresh the automatic tangents. Evaluate
 * relies on the sorted order to find its segment by binary search and leaves the interpolation to
 * Hermite.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace sv {

namespace {

bool EarlierThan(const Keyframe& key, float time) { return key.time < time; }

// Cubic Hermite between two keys, with their tangents scaled to the segment's length.
float Hermite(const Keyframe& from, const Keyframe& to, float time) {
  const float span = to.time - from.time;
  // An infinite tangent would turn the sum below into infinity or NaN, and a zero span would
  // divide by zero; both hold the earlier value instead.
  if (!std::isfinite(from.outTangent) || !std::isfinite(to.inTangent) || span <= 0.0f) {
    return from.value;
  }
  const float s = (time - from.time) / span;
  const float s2 = s * s, s3 = s2 * s;
  // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. With
  // flat tangents, halfway from value 0 to 10 the weights are 0.5 each and give 5.
  return (2 * s3 - 3 * s2 + 1) * from.value + (s3 - 2 * s2 + s) * span * from.outTangent +
         (-2 * s3 + 3 * s2) * to.value + (s3 - s2) * span * to.inTangent;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  // With the segment's own slope at both keys the cubic becomes a straight line: from (0, 0) to
  // (2, 10) the slope is 5, and time 0.5 gives 2.5.
  return {Keyframe(timeStart, valueStart, 0, slope), Keyframe(timeEnd, valueEnd, slope, 0)};
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd,
                                         float valueEnd) {
  if (timeStart == timeEnd) return AnimationCurve{Keyframe(timeStart, valueStart)};
  return {Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)};
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return EaseInOut(timeStart, value, timeEnd, value);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Keys with equal times are kept, in the order given, whereas Insert refuses a second key at the
  // same time.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  keys_ = std::move(keys);
  automatic_.assign(keys_.size(), false);
}

int AnimationCurve::AddKey(float time, float value) { return Insert(Keyframe(time, value), true); }

int AnimationCurve::AddKey(const Keyframe& key) { return Insert(key, false); }

int AnimationCurve::Insert(const Keyframe& key, bool automatic) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time, EarlierThan);
  // lower_bound stops at the first key that is not earlier, so only this one can share the time.
  if (at != keys_.end() && at->time == key.time) return -1;
  // The index is taken before the insertion, which invalidates the iterator.
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  automatic_.insert(automatic_.begin() + index, automatic);
  UpdateAutomaticTangents();
  return static_cast<int>(index);
}

int AnimationCurve::MoveKey(int index, const Keyframe& key) {
  if (index < 0 || index >= length()) return -1;
  const Keyframe old = keys_[index];
  const bool automatic = automatic_[index];
  // The key comes out first so that it cannot collide with itself when its time stays the same.
  // The result may be a new index: with keys at 0, 1 and 2, moving the first to 1.5 returns 1. A
  // key that was automatic stays so, and its given tangents are then overwritten.
  RemoveKey(index);
  const int moved = Insert(key, automatic);
  if (moved < 0) Insert(old, automatic);
  return moved;
}

void AnimationCurve::RemoveKey(int index) {
  if (index < 0 || index >= length()) return;
  keys_.erase(keys_.begin() + index);
  automatic_.erase(automatic_.begin() + index);
  UpdateAutomaticTangents();
}

void AnimationCurve::SmoothTangents(int index, float weight) {
  if (index < 0 || index >= length()) return;
  const float tangent = NeighbourSlope(index) * (1.0f - Mathf::Clamp01(weight));
  keys_[index].inTangent = keys_[index].outTangent = tangent;
  // Without this the next edit of the curve would overwrite the tangents just set.
  automatic_[index] = false;
}

// The slope through the two neighbours (Catmull-Rom), or along the one segment at an end.
float AnimationCurve::NeighbourSlope(int index) const {
  const Keyframe& before = keys_[std::max(index - 1, 0)];
  const Keyframe& after = keys_[std::min(index + 1, length() - 1)];
  const float span = after.time - before.time;
  // A lone key is its own neighbour on both sides, so the span is 0 and the slope flat.
  return span > 0.0f ? (after.value - before.value) / span : 0.0f;
}

void AnimationCurve::UpdateAutomaticTangents() {
  for (int i = 0; i < length(); ++i) {
    if (!automatic_[i]) continue;
    const bool end = i == 0 || i == length() - 1;
    keys_[i].inTangent = keys_[i].outTangent = end ? 0.0f : NeighbourSlope(i);
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // Written as a negation so that a NaN time also returns here. With the check below, it ensures
  // that the search finds a key with another before it.
  if (!(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  const auto after = std::lower_bound(keys_.begin(), keys_.end(), time, EarlierThan);
  return Hermite(*(after - 1), *after, time);
}

}  // namespace sv
