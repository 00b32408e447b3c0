#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Camera;
}

namespace archery {

// A volume in front of the targets: an arrow flying into it is watched from the target camera
// for 3 s, then the view returns to the bow, which is free again.
class targetRange : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "targetRange";
  static constexpr float kWatchSeconds = 3;

  sv::Ref<sv::Camera> mainCam;
  sv::Ref<sv::Camera> arrowCam;
  sv::Ref<sv::Camera> targetCam;
  sv::Ref<sv::GameObject> gameManager;

  void OnTriggerEnter(sv::Collider& other) override;
  void switchCamera();
  const sv::MethodTable& Methods() const override;
};

}  // namespace archery
