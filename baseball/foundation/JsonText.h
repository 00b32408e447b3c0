#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace baseball {

// The text form of a saved record: compact JSON (no blanks between tokens), every character
// outside printable ASCII written as \uXXXX with upper-case hex (UTF-16 units, so characters
// beyond the basic plane become surrogate pairs), members in the order the value holds them.
class JsonText {
 public:
  static std::string Write(const nlohmann::ordered_json& value);
};

}  // namespace baseball
