#pragma once
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace sv {

// A punch or a shake: the value leaves its start by an offset that depends on the eased time
// and comes back to the start at the end.
class VibrationTween : public TweenCore {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;
  using Offset = std::function<Vector3(float t)>;

  VibrationTween(Getter get, Setter set, Offset offset);

  // Swings towards `punch` and back `vibrato` times, each swing smaller; elasticity 0 never
  // goes past the start, 1 swings past it as far as towards the punch.
  static Offset Punch(Vector3 punch, int vibrato, float elasticity);
  // Jumps between random points within `strength` about `vibrato` times a second, fading out.
  static Offset Shake(Vector3 strength, int vibrato, float duration);

 protected:
  void Startup() override { start_ = get_(); }
  void Apply(float eased, int) override { set_(start_ + offset_(eased)); }

 private:
  Getter get_;
  Setter set_;
  Offset offset_;
  Vector3 start_;
};

}  // namespace sv
