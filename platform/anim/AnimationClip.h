#pragma once
#include <string>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/anim/WrapMode.h"
#include "platform/math/AnimationCurve.h"
#include "platform/math/Vector3.h"

namespace sv {

// One curve of a clip: the object it moves, by its path of child names below the animated
// object ("" for the object itself, "Arm/Hand" for a grandchild), and what it drives there.
struct ClipCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  // The method that receives the value of a Float curve.
  std::string method;
  AnimationCurve curve;
};

// A named piece of motion authored in code: keyframe curves on transforms (and floats), the
// events it calls, and how it wraps. Its length is its last key or event unless set.
class AnimationClip {
 public:
  explicit AnimationClip(std::string name, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  WrapMode wrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  float length() const;

  // Replaces any curve already driving that property of that path.
  AnimationClip& SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  AnimationClip& SetFloatCurve(std::string path, std::string method, AnimationCurve curve);
  // Three curves at once from keys of a whole vector (position, Euler rotation or scale).
  AnimationClip& SetPositionKeys(std::string path, const std::vector<std::pair<float, Vector3>>& keys);
  AnimationClip& SetRotationKeys(std::string path, const std::vector<std::pair<float, Vector3>>& keys);
  AnimationClip& SetScaleKeys(std::string path, const std::vector<std::pair<float, Vector3>>& keys);
  AnimationClip& AddEvent(AnimationEvent event);
  AnimationClip& AddEvent(float time, std::string functionName,
                          AnimationEvent::Argument argument = {});

  const std::vector<ClipCurve>& curves() const { return curves_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

 private:
  AnimationClip& Put(ClipCurve curve);
  AnimationClip& SetVectorKeys(std::string path, AnimatedProperty firstAxis,
                               const std::vector<std::pair<float, Vector3>>& keys);

  std::string name_;
  WrapMode wrapMode_;
  float length_ = -1;
  std::vector<ClipCurve> curves_;
  std::vector<AnimationEvent> events_;
};

}  // namespace sv
