#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace bowling {

// A piece that drifts from where it started to `TargetPos` over about `LerpTime` seconds, at a
// randomly jittered pace. No scene of the game carries one.
class TweenFragment : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TweenFragment";

  sv::Ref<sv::Transform> TargetPos;
  float LerpTime = 1;

  void Start() override;
  void Update() override;

 private:
  sv::Vector3 from_;
  float time_ = 0;
};

}  // namespace bowling
