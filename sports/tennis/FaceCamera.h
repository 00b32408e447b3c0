#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace tennis {

// Keeps a flat picture turned to the main camera, its face away from it as a billboard's is.
class FaceCamera : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "FaceCamera";
  void Update() override;
};

}  // namespace tennis
