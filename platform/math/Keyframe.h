#pragma once

namespace sv {

// One key of an AnimationCurve: its value at a time and the slopes (value per second) with which
// the curve arrives (inTangent) and leaves (outTangent). An infinite tangent makes the segment
// it touches a step that holds the earlier key's value.
struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr Keyframe() = default;
  constexpr Keyframe(float time, float value) : time(time), value(value) {}
  constexpr Keyframe(float time, float value, float inTangent, float outTangent)
      : time(time), value(value), inTangent(inTangent), outTangent(outTangent) {}
};

}  // namespace sv
