#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Transform;
}

namespace tennis {

// A trail of sprites behind the finger while it is held: each frame one more sprite shows, every
// shown sprite takes the place of the one before it and the first follows the finger (screen
// pixels, on an overlay canvas). Lifting the finger hides them all.
class FingerTrail : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FingerTrail";
  std::vector<sv::Ref<sv::Transform>> sprites;
  int index = 0;
  void Start() override;
  void Update() override;
  void Disable();
  const sv::MethodTable& Methods() const override;
};

}  // namespace tennis
