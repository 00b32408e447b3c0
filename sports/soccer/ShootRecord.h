#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace soccer {

// A developer replay of the ball: from each kick, every late update keeps the ball's place,
// turn, velocity and spin until the ball is within half the steering limit of the goal line
// (or to the end of the shot with `fullRecord`). A replay puts the ball back through the kept
// frames one by one and lets it go on with the last kept velocity and spin.
class ShootRecord : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ShootRecord";
  static sv::Ref<ShootRecord> share;

  struct BallDataRecord {
    sv::Vector3 first, second;  // position and Euler angles, or velocity and spin
  };

  bool shouldCapture = false;
  bool shouldReplay = false;
  bool fullRecord = false;
  std::vector<BallDataRecord> ballRecordPosRot, ballRecordSpeed;

  void Awake() override { share = this; }
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Replay();

  const sv::MethodTable& Methods() const override;

 private:
  void Capture();
  void ReplayFrame();

  size_t _index = 0;
};

}  // namespace soccer
