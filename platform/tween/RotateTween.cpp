/*
 * Captures the start rotation once in Startup, then sets each frame's rotation from that start
 * rather than from the current value, so errors do not build up.
 */
#include "platform/tween/RotateTween.h"

#include <utility>

namespace sv {

RotateTween::RotateTween(Getter get, Setter set, Vector3 endEuler, RotateMode mode)
    : get_(std::move(get)), set_(std::move(set)), endEuler_(endEuler), mode_(mode) {}

void RotateTween::Startup() {
  start_ = get_();
  startEuler_ = start_.eulerAngles();
  const bool adds = mode_ == RotateMode::WorldAxisAdd || mode_ == RotateMode::LocalAxisAdd;
  const Vector3 endEuler = relative && !adds ? startEuler_ + endEuler_ : endEuler_;
  end_ = Quaternion::Euler(endEuler);
  // The difference is not wrapped, so 0 to 720 degrees stays two full turns for FastBeyond360.
  change_ = adds ? endEuler_ : endEuler - startEuler_;
}

void RotateTween::Apply(float eased, int loopIndex) {
  // Loop index 1 at eased 0.5 gives 1.5 times the change.
  const float t = eased + static_cast<float>(loopIndex);
  switch (mode_) {
    case RotateMode::Fast: set_(Quaternion::SlerpUnclamped(start_, end_, t)); break;
    case RotateMode::FastBeyond360: set_(Quaternion::Euler(startEuler_ + change_ * t)); break;
    case RotateMode::WorldAxisAdd: set_(Quaternion::Euler(change_ * t) * start_); break;
    case RotateMode::LocalAxisAdd: set_(start_ * Quaternion::Euler(change_ * t)); break;
  }
}

}  // namespace sv
