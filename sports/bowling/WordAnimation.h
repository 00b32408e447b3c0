#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace bowling {

// On each animated word banner: its animation's events tell the lane when a banner plays.
class WordAnimation : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "WordAnimation";

  static bool animationing;  // a banner is playing
  static bool animated;      // the opening banner has played at least once

  void Awake() override;
  void startAnimation();
  void endAnimation();
  const sv::MethodTable& Methods() const override;
};

}  // namespace bowling
