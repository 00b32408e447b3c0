#include "platform/anim/ClipTimeline.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace sv {

ClipTimeline::ClipTimeline(float length, WrapMode mode)
    : length_(Mathf::Max(length, 0.0f)),
      // A clip without length cannot repeat; it plays as a single instant.
      mode_(length > 0 ? mode : WrapMode::Once) {}

float ClipTimeline::Local(float time) const {
  switch (mode_) {
    case WrapMode::Loop:
      return Mathf::Repeat(time, length_);
    case WrapMode::PingPong:
      return Mathf::PingPong(time, length_);
    default:
      return Mathf::Clamp(time, 0.0f, length_);
  }
}

bool ClipTimeline::Finished(float time) const {
  if (mode_ != WrapMode::Once && mode_ != WrapMode::Default) return false;
  return time >= length_ || time < 0;
}

void ClipTimeline::Passes(float at, float from, float to, bool includeStart,
                          std::vector<float>& out) const {
  const bool forward = to >= from;
  auto inStretch = [&](float u) {
    if (u == from) return includeStart;
    return forward ? (u > from && u <= to) : (u < from && u >= to);
  };
  if (!loops()) {
    if (inStretch(at)) out.push_back(at);
    return;
  }
  // One cycle is the clip (loop) or there and back (ping-pong); each cycle passes `at` once or
  // twice, and only the cycles that overlap the stretch are looked at.
  const bool pingPong = mode_ == WrapMode::PingPong;
  const float cycle = pingPong ? 2 * length_ : length_;
  const float lo = Mathf::Min(from, to), hi = Mathf::Max(from, to);
  const long first = static_cast<long>(std::floor(lo / cycle)) - 1;
  const long last = static_cast<long>(std::floor(hi / cycle)) + 1;
  std::vector<float> found;
  for (long k = first; k <= last; ++k) {
    const float start = k * cycle;
    if (inStretch(start + at)) found.push_back(start + at);
    const float back = start + cycle - at;
    if (pingPong && at > 0 && at < length_ && inStretch(back)) found.push_back(back);
  }
  if (!forward) std::reverse(found.begin(), found.end());
  out.insert(out.end(), found.begin(), found.end());
}

}  // namespace sv
