#pragma once
#include "platform/core/Component.h"

namespace sv {
class CanvasScaler;
}

namespace hub {

// Keeps the hub's phone-shaped reference screen whole inside any window: the canvas scales by
// the width in a window narrower than the reference shape and by the height in a wider one, so
// a landscape window shows the portrait layout centred, with room to its sides.
class ReferenceFit : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ReferenceFit";

  void Update() override;
  static void Fit(sv::CanvasScaler& scaler);
};

}  // namespace hub
