#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace sv {
class Cloth;
class LineRenderer;
}  // namespace sv

namespace arcade {

// Draws a cloth net as cords: each cord runs down the net, stepping one column sideways at
// every ring, so neighbouring cords cross into the diamond mesh of a basket's net; the cords
// follow the cloth as it moves.
class NetLines : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "NetLines";

  sv::Ref<sv::Cloth> cloth;
  int rings = 0;
  int segments = 0;
  float width = 0.02f;

  void Start() override;
  void LateUpdate() override;

 private:
  std::vector<sv::Ref<sv::LineRenderer>> cords_;
};

}  // namespace arcade
