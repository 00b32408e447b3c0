/*
 * Turns a key into text for the log; the number 7 and the text "7" read alike there, though they
 * are different keys.
 */
#include "baseball/foundation/ui/TableItemId.h"

namespace baseball {

std::string TableItemId::ToText() const {
  if (const int* number = std::get_if<int>(&value_)) return std::to_string(*number);
  if (const std::string* text = std::get_if<std::string>(&value_)) return *text;
  return "Null";
}

}  // namespace baseball
