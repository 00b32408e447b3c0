#pragma once
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace devscenes {

// Logs a few points, scaled down by 3.6, as a list initialiser ready to paste into code.
class TestLayerMask : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "TestLayerMask";
  std::vector<sv::Vector3> list;
  void Start() override;
};

}  // namespace devscenes
