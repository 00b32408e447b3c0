#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace arcade {

class Arcade_BSKBall;

// The swipe thrower: a press on a ball picks it up and holds it at selectBallPosY under the
// finger; the finger rising above the ball leaves it there, and letting go throws it forward
// with an upward push that grows with the height of the swipe.
class Arcade_BSKPlayerController : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "Arcade_BSKPlayerController";
  static constexpr int kBallLayerMask = 1 << 8;

  bool isPressed = false;
  sv::Ref<Arcade_BSKBall> currentBall;
  float depth = 4;  // distance from the camera of the plane finger points are read on
  sv::Vector3 force;
  float power = 0;
  float speedZ = 3;
  sv::Ref<sv::GameObject> leftWall;
  sv::Ref<sv::GameObject> rightWall;
  sv::Ref<sv::GameObject> frontWall;
  sv::Ref<sv::GameObject> topWall;
  float selectBallPosY = 2.25f;
  float powerArg1 = 7.5f;  // the upward push of a throw without an upward swipe
  float powerArg2 = 1.7f;  // what a full upward swipe adds

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  sv::Vector3 FingerPoint() const;
  float WallX(const sv::Ref<sv::GameObject>& wall, float fallback) const;
  void Press();
  void Release();
  void Hold();
  void Throw(Arcade_BSKBall& ball);

  // A press or release that came in a frame without a physics step waits for the next step.
  bool pendingDown_ = false;
  bool pendingUp_ = false;
  bool stepSawDown_ = false;
  bool stepSawUp_ = false;
};

}  // namespace arcade
