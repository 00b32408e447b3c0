#pragma once
#include <string_view>

#include "basketball/suite/modes/MultiModelController.h"

namespace suite {

// A classic match for coins: one timed match; a win is paid the court's prize.
class ClassicModelController : public MultiModelController {
 public:
  static constexpr std::string_view kClassName = "ClassicModelController";

  void Start() override;
  void OnGameOver() override;
};

}  // namespace suite
