#pragma once
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

namespace sv {

// Moves its object towards `target` (local position, or world position with `worldSpace`) on
// a spring: each second it covers the share 1 - e^(-strength) of the way left, so it slows as it
// nears. Once there it snaps onto the target, disables itself and raises `onFinished`;
// disabling it stops it where it is. Time is scaled unless `ignoreTimeScale`.
class SpringPosition : public Component {
 public:
  static constexpr std::string_view kClassName = "SpringPosition";
  Vector3 target;
  float strength = 10;
  bool worldSpace = false;
  bool ignoreTimeScale = false;
  Event<SpringPosition&> onFinished;

  // Starts (or redirects) the spring of an object, adding the component when it has none.
  static SpringPosition* Begin(GameObject& object, const Vector3& target, float strength);

  void OnEnable() override { startDistance_ = -1; }
  void Update() override;

 private:
  Vector3 Position() const;
  void Place(const Vector3& position);

  float startDistance_ = -1;
};

}  // namespace sv
