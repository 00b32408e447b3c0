#pragma once
#include <string_view>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace archery {

// Scrolls the water's picture: its offset runs with the game's time over `speed`.
class WaterMove : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "WaterMove";
  sv::MaterialPtr WaterMat;  // the water renderer's own material
  float speed = 10;
  void Update() override;
};

}  // namespace archery
