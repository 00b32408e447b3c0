#pragma once
#include <functional>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace sv {

// A move by an amount that adds its change since the last frame to whatever the value is now,
// so several such moves (a shake on top of a follow) add up instead of overriding each other.
class BlendTween : public TweenCore {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;

  BlendTween(Getter get, Setter set, Vector3 by);

 protected:
  void Startup() override { applied_ = {}; }
  void Apply(float eased, int loopIndex) override;

 private:
  Getter get_;
  Setter set_;
  Vector3 by_;
  Vector3 applied_;
};

}  // namespace sv
