#pragma once
#include <vector>

#include "platform/anim/WrapMode.h"

namespace sv {

// Maps the running time of a playing clip onto the clip's own time by its wrap mode, and finds
// every moment a stretch of running time passes a given clip time (where events fire: once per
// pass of a looping clip, twice per ping-pong cycle).
class ClipTimeline {
 public:
  ClipTimeline(float length, WrapMode mode);

  float Local(float time) const;
  // True once a clip that plays to its end (Once) has reached it, either way round.
  bool Finished(float time) const;
  bool loops() const { return mode_ == WrapMode::Loop || mode_ == WrapMode::PingPong; }

  // Appends the running times in the stretch from `from` to `to` (either order: the clip may
  // play backwards) at which the clip is at `at`. The stretch excludes its start, unless
  // `includeStart` (a clip that has just begun fires its events at time 0).
  void Passes(float at, float from, float to, bool includeStart, std::vector<float>& out) const;

 private:
  float length_;
  WrapMode mode_;
};

}  // namespace sv
