#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tween/Easing.h"

namespace soccer {

// The computer's kick: an eased quadratic Bezier curve from the end point in the goal, through a
// middle point pushed sideways for the curl, back to the ball, sampled at a few points the ball
// is steered through.
struct KickPath {
  static constexpr int kSlide = 10;  // samples between the two ends
  static constexpr sv::Ease kEase = sv::Ease::InOutCubic;

  // `slide` + 2 samples, the first at points[0] and the last at points.back().
  static std::vector<sv::Vector3> Sample(sv::Ease ease, const std::vector<sv::Vector3>& points,
                                         int slide);
  // The curve's point at depth z: blended between the first sample below z and the one before.
  // With no sample below z the last sample is returned (the ball's end of the curve), so a
  // bad depth never aims at the goal's centre.
  static sv::Vector3 findPointInPathAtZ(sv::Ease ease, const std::vector<sv::Vector3>& points,
                                        int slide, float z);

  // The heights of a path: of its middle point and of its end point in the goal.
  struct Heights {
    float yMid, yEnd;
  };
  // Random heights for a kick from `dist` from the goal's centre: a chip (high middle) ends low.
  static Heights HeightsAt(float dist);
  // The curve's control points for a kick from `ball` (the goal's centre is the origin) to the
  // left (`left`) or right side of the goal: the end in the goal, the middle point and the
  // ball. `curveLevel` and `difficulty` run 0 to 1. With `openField` (a scene with a wall where
  // none stands) the heights are free of the table and the middle point lies halfway.
  static std::vector<sv::Vector3> ControlPoints(bool left, float curveLevel, float difficulty,
                                                const sv::Vector3& ball, bool openField);
  // How far the middle point is pushed sideways for the curl.
  static float CurveOffset(const std::vector<sv::Vector3>& control);
  // The waypoints of the kick along `control`, farther from the goal than `controlLimit`.
  static std::vector<sv::Vector3> createPath(const std::vector<sv::Vector3>& control,
                                             float controlLimit);
};

}  // namespace soccer
