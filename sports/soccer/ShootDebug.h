#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Text;
}

namespace soccer {

// Tuning panel of the kick: the held forward speed and the depth up to which the finger steers
// the ball, shown as the kicker changes them too.
class ShootDebug : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShootDebug";

  sv::Ref<sv::Text> _labelSpeedZ, _labelBallLimit;

  void Start() override;
  void OnDestroy() override;

  void onValueChange_SpeedZ(float speed);
  void onValueChange_BallLimit(float limit);

  const sv::MethodTable& Methods() const override;
};

}  // namespace soccer
