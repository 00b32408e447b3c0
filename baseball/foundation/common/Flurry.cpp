#include "baseball/foundation/common/Flurry.h"

#include <array>

namespace baseball {

std::string_view FlurryName(Flurry category) {
  static constexpr std::array<std::string_view, 14> kNames = {
      "View",  "Item", "Draft", "First", "TeamCoach", "QuickMacth",      "Season",
      "Cup",   "Field", "Level", "Task", "Tutorial",  "BatterChallenge", "Achievement"};
  const auto index = static_cast<size_t>(category);
  return index < kNames.size() ? kNames[index] : std::string_view();
}

}  // namespace baseball
