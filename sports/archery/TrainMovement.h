#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace sv {
class Transform;
}

namespace archery {

// A train that, after `waitTime`, runs along its track to the `target` object and starts over
// from where it stood, for as long as the scene runs.
class TrainMovement : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TrainMovement";

  sv::Vector3 startPos, endPos;
  sv::Ref<sv::Transform> target;
  float speed = 5;
  float waitTime = 0;
  bool isReady = false;

  void Start() override;
  void Update() override;
  void isReadyCheck() { isReady = true; }

  const sv::MethodTable& Methods() const override;
};

}  // namespace archery
