#pragma once
#include <array>

#include "platform/core/Ref.h"

namespace sv {
class Text;
class Transform;
}  // namespace sv

namespace bowling {

// The seven stored statistics as caption and value rows: best and average score, most strikes,
// spares and gutter balls, the longest runs of strikes and of spares.
class StatisticsRows {
 public:
  using Values = std::array<sv::Ref<sv::Text>, 7>;
  // The rows on `layer`, their value texts named "best_score_value" ... "consecutive_spare_value".
  static Values Make(sv::Transform& layer);
  // The stored values, in decimal.
  static void Fill(const Values& values);
};

}  // namespace bowling
