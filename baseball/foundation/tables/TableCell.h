#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baseball {

// A column kept as text while loading and parsed by the lookup that reads it; absent when the
// row has no such attribute.
using Cell = std::optional<std::string>;

// The values a number column may hold, both ends included. Each column's range follows from
// its use (see TableRanges.h), so a value the game would misread stops the loading instead.
template <class T>
struct Bounds {
  T low;
  T high;
  bool Holds(T value) const { return value >= low && value <= high; }
};
using IntRange = Bounds<int>;
using FloatRange = Bounds<float>;

// Row access by position and per-call parsing of text columns for the table lookups. Every row
// type names its table in `Row::Table`. A position outside the table, or a column that is absent
// or malformed where a number is needed, raises a TableError naming table, row and column.
class TableCell {
 public:
  template <class Row>
  static const Row& RowAt(const std::vector<Row>& rows, int position) {
    CheckPosition(rows.size(), position, Row::Table);
    return rows[static_cast<size_t>(position)];
  }

  template <class Row>
  static int Int(const std::vector<Row>& rows, int position, Cell Row::*column,
                 std::string_view name) {
    return Int(RowAt(rows, position).*column, Place{Row::Table, position, name});
  }

  // An absent value reads as `absent`; a present one must still be a number.
  template <class Row>
  static int IntOr(const std::vector<Row>& rows, int position, Cell Row::*column,
                   std::string_view name, int absent) {
    const Cell& cell = RowAt(rows, position).*column;
    return cell ? Int(cell, Place{Row::Table, position, name}) : absent;
  }

  template <class Row>
  static float Float(const std::vector<Row>& rows, int position, Cell Row::*column,
                     std::string_view name) {
    return Float(RowAt(rows, position).*column, Place{Row::Table, position, name});
  }

  // Where a value sits, for the error message.
  struct Place {
    std::string_view table;
    int row;
    std::string_view column;
  };
  static int Int(const Cell& cell, const Place& place);
  static float Float(const Cell& cell, const Place& place);
  // Raises a TableError unless the range holds the value.
  template <class T>
  static void CheckRange(T value, Bounds<T> range, const Place& place) {
    if (!range.Holds(value)) FailRange(Show(value), Show(range.low), Show(range.high), place);
  }
  [[noreturn]] static void Fail(const Place& place, std::string_view why);

 private:
  static std::string Show(int value) { return std::to_string(value); }
  static std::string Show(float value);
  [[noreturn]] static void FailRange(const std::string& value, const std::string& low,
                                     const std::string& high, const Place& place);
  static void CheckPosition(size_t count, int position, std::string_view table);
};

}  // namespace baseball
