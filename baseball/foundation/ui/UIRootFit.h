#pragma once
#include "platform/core/Component.h"

namespace baseball {

// Keeps a screen's design width whole on a 2D root: in a window narrower than the design
// shape the root shows more units from bottom to top (its manual height grows), so nothing
// laid out within `designWidth` units of the centre is cut at the sides. Wider windows keep
// the root's `designHeight`.
class UIRootFit : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "UIRootFit";
  int designWidth = 680;
  int designHeight = 480;

  void Awake() override { Fit(); }
  void Update() override { Fit(); }

  // The manual height that shows both design sides in a window of that size.
  static int HeightFor(int designWidth, int designHeight, int screenWidth, int screenHeight);

 private:
  void Fit();
};

}  // namespace baseball
