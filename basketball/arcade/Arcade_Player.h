#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "platform/time/Routine.h"

namespace sv {
class Transform;
}

namespace arcade {

class Arcade_BSKBall;

// The hold-to-shoot figure: it takes the waiting ball in its hands, aims, fires, and lets the
// ball go towards the basket at the release with the force charged so far. The throw's two
// moments (the release and the end of the shot) come at fixed times into it.
class Arcade_Player : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_Player";
  static constexpr float kAimSeconds = 0.4f;
  static constexpr float kFireSeconds = 0.3f;  // from the end of the aim to the release
  static constexpr float kFollowSeconds = 0.4f;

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

 private:
  sv::Routine Throw();
};

}  // namespace arcade
