#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace archery {

// Scrolls the level grid's content to the page of the highest open level when it starts: 750
// units a page of ten levels.
class ScrollPosition : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ScrollPosition";
  static constexpr float kPageHeight = 750;
  void Start() override;
};

}  // namespace archery
