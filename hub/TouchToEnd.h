#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace hub {

// An end overlay of some scenes; it only records itself and its scene setting.
class TouchToEnd : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TouchToEnd";
  static sv::Ref<TouchToEnd> instance;
  int currentscene = 7;

  void Awake() override { instance = this; }
};

}  // namespace hub
