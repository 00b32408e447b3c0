#pragma once
#include <functional>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenCore.h"

namespace sv {

enum class RotateMode {
  Fast,           // the shortest way to the end rotation
  FastBeyond360,  // the Euler angles run from start to end, full turns included
  WorldAxisAdd,   // adds the Euler amount about the world (parent) axes
  LocalAxisAdd,   // adds the Euler amount about the object's own axes
};

// A rotation tween on a rotation reached through a getter and a setter.
class RotateTween : public TweenCore {
 public:
  using Getter = std::function<Quaternion()>;
  using Setter = std::function<void(const Quaternion&)>;

  RotateTween(Getter get, Setter set, Vector3 endEuler, RotateMode mode);

 protected:
  void Startup() override;
  void Apply(float eased, int loopIndex) override;

 private:
  Getter get_;
  Setter set_;
  Vector3 endEuler_;
  RotateMode mode_;
  Quaternion start_;
  Quaternion end_;
  Vector3 startEuler_;
  Vector3 change_;
};

}  // namespace sv
