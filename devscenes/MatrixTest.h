#pragma once
#include <string_view>

#include "platform/core/Component.h"

namespace devscenes {

// Logs 45 when it starts; the test scenes use it to see that a start runs.
class MatrixTest : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "MatrixTest";
  void Start() override;
};

}  // namespace devscenes
