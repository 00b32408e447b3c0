#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace sv {
class Camera;
}

namespace soccer {

// Aiming by touch, on its own: while the finger is down the `Target` marker follows the point
// of the field under it sideways; on release it settles there when that lies within the posts'
// reach (x within +-2.5, else "OUT" and the x go to the log), and the `Player` figure's
// animator gets the trigger "Go" in every case.
class NFLShoot : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "NFLShoot";
  static constexpr float kReach = 500;
  static constexpr float kWidest = 2.5f;

  // Scene settings.
  bool _isShooting = true;
  bool _enableTouch = true;
  sv::Ref<sv::Camera> _mainCam;
  sv::Ref<sv::GameObject> Target;
  sv::Ref<sv::GameObject> Player;

  // State.
  bool _isShoot = false;
  bool _canControlBall = true;
  sv::Vector2 beginPos, _prePos, _curPos;

  void Update() override;

 private:
  void Held(sv::Vector2 at);
  void Released(sv::Vector2 at);
};

}  // namespace soccer
