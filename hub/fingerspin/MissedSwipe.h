#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace hub {

class BasketballScript;

// A swipe counts only when it starts on the ball. One that starts beside it would do nothing
// at all, so it shows `sign` (what to do instead) for a moment.
class MissedSwipe : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MissedSwipe";
  static constexpr float kMinTravel = 40;  // screen pixels between press and release
  static constexpr float kShowSeconds = 1.5f;

  sv::Ref<BasketballScript> ball;
  sv::Ref<sv::GameObject> sign;

  void Update() override;

 private:
  void Show();

  bool tracking_ = false;
  bool onBall_ = false;
  sv::Vector3 from_;
  float hideAt_ = 0;
};

}  // namespace hub
