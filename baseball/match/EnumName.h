#pragma once
#include <array>
#include <string>
#include <string_view>

namespace baseball {

// The name of an enumeration value numbered from 0; a value outside the table reads as its
// number, so a log line never loses what it was given.
template <size_t N>
std::string EnumName(const std::array<std::string_view, N>& names, int value) {
  if (value < 0 || value >= static_cast<int>(N)) return std::to_string(value);
  return std::string(names[value]);
}

}  // namespace baseball
