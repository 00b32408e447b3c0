/*
 * Builds a clip from curves and events through setters that return the clip, so calls can be
 * chained. Transform and float curves all end in Put, which keeps one curve for each target.
 * Events are kept sorted by time as they are added.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace sv {

AnimationClip::AnimationClip(std::string name, WrapMode wrapMode)
    : name_(std::move(name)),
      wrapMode_(wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode) {}

float AnimationClip::length() const {
  if (length_ >= 0) return length_;
  float end = 0;
  for (const ClipCurve& c : curves_) {
    // Only the last key is looked at, which relies on the keys being in time order. A last key at
    // 1.5 and an event at 2 give a length of 2; a clip with neither has length 0.
    if (c.curve.length() > 0) end = std::max(end, c.curve.keys().back().time);
  }
  for (const AnimationEvent& e : events_) end = std::max(end, e.time);
  return end;
}

AnimationClip& AnimationClip::Put(ClipCurve curve) {
  auto same = std::find_if(curves_.begin(), curves_.end(), [&](const ClipCurve& c) {
    // The method is part of the match, so one path can carry several Float curves as long as they
    // feed different methods. Transform curves leave it empty.
    return c.path == curve.path && c.property == curve.property && c.method == curve.method;
  });
  if (same != curves_.end()) *same = std::move(curve);
  else curves_.push_back(std::move(curve));
  return *this;
}

AnimationClip& AnimationClip::SetCurve(std::string path, AnimatedProperty property,
                                       AnimationCurve curve) {
  return Put({std::move(path), property, {}, std::move(curve)});
}

AnimationClip& AnimationClip::SetFloatCurve(std::string path, std::string method,
                                            AnimationCurve curve) {
  return Put({std::move(path), AnimatedProperty::Float, std::move(method), std::move(curve)});
}

AnimationClip& AnimationClip::SetVectorKeys(std::string path, AnimatedProperty firstAxis,
                                            const std::vector<std::pair<float, Vector3>>& keys) {
  for (int axis = 0; axis < 3; ++axis) {
    AnimationCurve curve;
    for (const auto& [time, value] : keys) curve.AddKey(time, value.*Vector3::kAxes[axis]);
    // Relies on X, Y and Z standing next to each other in AnimatedProperty: RotationX is 3, so
    // axis 2 gives 5, RotationZ. The path is copied because all three curves need it.
    SetCurve(path, static_cast<AnimatedProperty>(static_cast<int>(firstAxis) + axis),
             std::move(curve));
  }
  return *this;
}

AnimationClip& AnimationClip::SetPositionKeys(
    std::string path, const std::vector<std::pair<float, Vector3>>& keys) {
  return SetVectorKeys(std::move(path), AnimatedProperty::PositionX, keys);
}

AnimationClip& AnimationClip::SetRotationKeys(
    std::string path, const std::vector<std::pair<float, Vector3>>& keys) {
  return SetVectorKeys(std::move(path), AnimatedProperty::RotationX, keys);
}

AnimationClip& AnimationClip::SetScaleKeys(std::string path,
                                           const std::vector<std::pair<float, Vector3>>& keys) {
  return SetVectorKeys(std::move(path), AnimatedProperty::ScaleX, keys);
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
  // Inserts after events of equal time, so these keep the order they were added in: a new event at
  // 1 goes between existing ones at 1 and 2.
  auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName,
                                       AnimationEvent::Argument argument) {
  return AddEvent({time, std::move(functionName), std::move(argument)});
}

}  // namespace sv
