#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "baseball/foundation/common/EHandedness.h"
#include "baseball/foundation/common/EPlayerPosition.h"
#include "baseball/foundation/tables/TableCell.h"

namespace baseball {

// Fills one row record from the attributes of its row element. Each row type lists its columns
// once, in a `Read(RowReader&)` of its own. A missing attribute leaves the field at its default;
// a present value that does not parse for its kind raises a TableError naming table, row and
// attribute. Text columns kept for later parsing are checked here too, so a bad number stops
// the loading instead of failing far away in a lookup.
class RowReader {
 public:
  RowReader(std::string_view table, int row, pugi::xml_node node);

  void Int(const char* name, int& field) const;
  void Float(const char* name, float& field) const;
  void Flag(const char* name, bool& field) const;
  void Text(const char* name, std::string& field) const;
  void Text(const char* name, Cell& field) const;
  void IntText(const char* name, Cell& field) const;
  void FloatText(const char* name, Cell& field) const;
  void Position(const char* name, EPlayerPosition& field) const;
  void Hand(const char* name, EHandedness& field) const;

  [[noreturn]] void Fail(const char* name, std::string_view why) const;
  int Row() const { return row_; }

 private:
  template <class T>
  void Number(const char* name, T& field, std::optional<T> (*parse)(std::string_view),
              std::string_view kind) const;
  pugi::xml_attribute Find(const char* name) const { return node_.attribute(name); }

  std::string_view table_;
  int row_;
  pugi::xml_node node_;
};

}  // namespace baseball
