/*
 * Turns a mode into its name by using the enum value as an index, so the names must keep the
 * enum's order.
 */
#include "basketball/suite/data/SuiteTypes.h"

#include <array>

namespace suite {

std::string SingleTypeName(SingleType type) {
  static constexpr std::array<const char*, 6> kNames{"CHALLENGE", "ARCADE", "TIME_ATTACK",
                                                     "NOT_MISS", "FREE_THROW", "THREE_POINT"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < static_cast<int>(kNames.size()) ? kNames[i] : "NONE";
}

}  // namespace suite
