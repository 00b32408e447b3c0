#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace arcade {

class Arcade_BSKBall;

// The hold-to-shoot figure: it takes the waiting ball in its hands and plays its clips "aim"
// then "fire" on the animation of its object; the clips' events call shootEndEvent, which lets
// the ball go towards the basket with the force charged so far, and animOver at the end of the
// shot.
class Arcade_Player : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_Player";
  static constexpr const char* kAim = "aim";
  static constexpr const char* kFire = "fire";

  sv::Ref<sv::Transform> ballPoint;
  sv::Ref<sv::Transform> hoopPoint;
  bool isShootting = false;
  sv::Ref<Arcade_BSKBall> currentBall;
  sv::Vector3 shootForce;

  void Start() override;
  void setCurrentBall(Arcade_BSKBall& ball);
  void shootStart();
  void setForce(const sv::Vector3& force) { shootForce = force; }
  bool isShoot() const { return isShootting; }
  void shootEndEvent();
  void animOver();

  const sv::MethodTable& Methods() const override;
};

}  // namespace arcade
