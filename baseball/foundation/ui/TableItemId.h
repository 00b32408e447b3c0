#pragma once
#include <string>
#include <variant>

namespace baseball {

// The key a caller gives an item of a list or grid: none, a whole number (a player id, a row
// number) or a text. Keys are compared by value; an item without a key is never found by one.
class TableItemId {
 public:
  TableItemId() = default;
  TableItemId(int number) : value_(number) {}
  TableItemId(std::string text) : value_(std::move(text)) {}
  TableItemId(const char* text) : value_(std::string(text)) {}

  bool present() const { return !std::holds_alternative<std::monostate>(value_); }
  bool operator==(const TableItemId& other) const = default;
  // Whether an item keyed so answers a search for `wanted`.
  bool Matches(const TableItemId& wanted) const { return present() && value_ == wanted.value_; }
  // The key as the debug log shows it: "Null" for none.
  std::string ToText() const;

 private:
  std::variant<std::monostate, int, std::string> value_;
};

}  // namespace baseball
