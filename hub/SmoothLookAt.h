#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// A scene camera that turns toward `target`, and that ends its scene's level as won a fixed
// time after the scene starts.
class SmoothLookAt : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "SmoothLookAt";
  static constexpr float kCompleteAfter = 25;
  static sv::Ref<SmoothLookAt> instance;

  sv::Ref<sv::Transform> target;
  float damping = 6;
  bool smooth = true;
  int currentscene = 0;

  void Awake() override;
  void LateUpdate() override;
  void CompleteCall();
  void next();
  const sv::MethodTable& Methods() const override;

 private:
  sv::Ref<sv::Transform> _myTransform;
};

}  // namespace hub
