#pragma once
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "baseball/foundation/tables/RowReader.h"

namespace baseball {

// Reads one data table from its XML text: the document element must carry the table's name,
// every child element with the table's row name is one row, in file order, and the whole row
// array then goes to the table's set-up step. Lookups read rows by position, so a table must
// hold the rows they need and no row twice (a repeated id would shift every later row). Any
// fault raises a TableError.
//
// A table class gives `Row`, `Name` (resource and root element name), `RowName`, `IdColumn`
// (the attribute no two rows share, or null when the set-up step checks ids itself),
// optionally `MinRows` (the rows its lookups need; one otherwise) and
// `SetRows(std::vector<Row>)`.
class TableReader {
 public:
  template <class Table>
  static Table Read(std::string_view xml, TableCheck check = TableCheck::Values) {
    pugi::xml_document document;
    pugi::xml_node root = Open(document, xml, Table::Name);
    std::vector<typename Table::Row> rows;
    for (pugi::xml_node node : root.children(Table::RowName)) {
      RowReader reader(Table::Name, static_cast<int>(rows.size()), node, check);
      rows.emplace_back().Read(reader);
    }
    CheckIds(root, Table::Name, Table::RowName, Table::IdColumn);
    if (check == TableCheck::Complete) CheckCount(Table::Name, rows.size(), MinRows<Table>());
    Table table;
    table.SetRows(std::move(rows));
    return table;
  }

 private:
  template <class Table>
  static constexpr size_t MinRows() {
    if constexpr (requires { Table::MinRows; }) {
      return Table::MinRows;
    } else {
      return 1;
    }
  }
  static pugi::xml_node Open(pugi::xml_document& document, std::string_view xml,
                             std::string_view table);
  static void CheckIds(pugi::xml_node root, std::string_view table, const char* rowName,
                       const char* idColumn);
  static void CheckCount(std::string_view table, size_t rows, size_t minRows);
};

}  // namespace baseball
