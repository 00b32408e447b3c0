#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace sv::test {

// Shows `shown` as it starts: added between two frames, it opens a panel in the first phase of
// the next frame, before that frame's pointer events.
class ShowOnStart : public Component {
 public:
  static constexpr std::string_view kClassName = "ShowOnStart";
  Ref<GameObject> shown;
  void Start() override {
    if (shown) shown->SetActive(true);
  }
};

}  // namespace sv::test
