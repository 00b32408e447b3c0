#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "baseball/foundation/common/EHandedness.h"
#include "baseball/foundation/common/EPlayerPosition.h"
#include "baseball/foundation/tables/TableCell.h"
#include "baseball/foundation/tables/TableCheck.h"

namespace baseball {

// Fills one row record from the attributes of its row element. Each row type lists its columns
// once, in a `Read(RowReader&)` of its own, each number column with its range. A column read
// into a field of its own (a number, flag, position or hand) is required; texts, and columns
// kept as text for later parsing, may be absent unless said otherwise. A missing attribute
// leaves its field at the default where absence is allowed. A fault raises a TableError naming
// table, row and attribute, so a bad table stops the loading instead of failing far away in a
// lookup.
class RowReader {
 public:
  enum class Presence { Optional, Required };

  RowReader(std::string_view table, int row, pugi::xml_node node, TableCheck check);

  void Int(const char* name, int& field, IntRange range) const;
  void Float(const char* name, float& field, FloatRange range) const;
  void Flag(const char* name, bool& field) const;
  void Text(const char* name, std::string& field) const;
  void Text(const char* name, Cell& field) const;
  void IntText(const char* name, Cell& field, IntRange range,
               Presence presence = Presence::Optional) const;
  void FloatText(const char* name, Cell& field, FloatRange range,
                 Presence presence = Presence::Optional) const;
  void Position(const char* name, EPlayerPosition& field) const;
  void Hand(const char* name, EHandedness& field) const;

  [[noreturn]] void Fail(const char* name, std::string_view why) const;
  int Row() const { return row_; }

 private:
  template <class T>
  void Number(const char* name, T& field, Bounds<T> range,
              std::optional<T> (*parse)(std::string_view), std::string_view kind) const;
  template <class T>
  void NumberCell(const char* name, Cell& field, Bounds<T> range, Presence presence,
                  T (*parse)(const Cell&, const TableCell::Place&)) const;
  // The attribute, empty when it is missing; missing raises a TableError in a complete check.
  pugi::xml_attribute Need(const char* name) const;
  pugi::xml_attribute Find(const char* name) const { return node_.attribute(name); }

  std::string_view table_;
  int row_;
  pugi::xml_node node_;
  TableCheck check_;
};

}  // namespace baseball
