#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace baseball {

// Numbers as the data tables write them: decimal, an optional sign, blanks around allowed, a
// point as the decimal separator. Anything else is absent rather than a partial value.
class NumberText {
 public:
  // The text without the blanks (space, tab, line breaks) around it.
  static std::string_view Trim(std::string_view text);
  static std::optional<int> Int(std::string_view text);
  static std::optional<float> Float(std::string_view text);
  // Comma-separated lists; every piece must parse, an empty piece included.
  static std::optional<std::vector<int>> IntList(std::string_view text);
  static std::optional<std::vector<float>> FloatList(std::string_view text);
};

}  // namespace baseball
