#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"
#include "sports/soccer/ArmSystem.h"
#include "sports/soccer/BoneData.h"

namespace sv {
class Animation;
}

namespace soccer {

// A developer replay of the keeper: from each kick to the next turn, every late update keeps
// the keeper's place and facing, the three bones of each arm, the frame time and the clip it plays with
// its time (the keeper's own recording of its animation). A replay plays them back frame by
// frame with the keeper's control, walking and sideways mover switched off; StopReplay (or the
// replay's end) switches them on again.
class GoalKeeperRecord : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "GoalKeeperRecord";
  static sv::Ref<GoalKeeperRecord> share;

  struct ClipFrame {
    std::string state;
    float time = 0;
  };

  bool shouldCapture = false;
  bool shouldReplay = false;
  sv::Ref<sv::Transform> _transGK;
  sv::Ref<sv::Animation> _animatorGK;
  ArmSystem armLeft, armRight;
  std::vector<sv::Vector3> positionGK;
  std::vector<sv::Quaternion> rotationGK;
  std::vector<BoneData> boneLeftRecord, boneRightRecord;
  std::vector<float> _deltaTimeRecord;
  std::vector<ClipFrame> _clipRecord;

  void Awake() override { share = this; }
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Replay();
  void StopReplay();

  const sv::MethodTable& Methods() const override;

 private:
  void StartRecord();
  void EndRecord();
  void Capture();
  void ReplayFrame();
  void SwitchControl(bool on);

  float _timer = 0;
  size_t _index = 0;
};

}  // namespace soccer
