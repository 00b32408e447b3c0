#pragma once
#include <string_view>

namespace baseball {

// How capable the device is. Callers compare the numbers (at least Medium, above Low).
enum class Quality : int {
  Worst = 0,
  Low = 100,
  Medium = 200,
  High = 300,
};

// "Worst", "Low", "Medium" or "High".
std::string_view QualityName(Quality quality);

}  // namespace baseball
