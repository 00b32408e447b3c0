#pragma once
#include <pugixml.hpp>
#include <string_view>
#include <vector>

#include "baseball/foundation/tables/RowReader.h"

namespace baseball {

// Reads one data table from its XML text: the document element must carry the table's name,
// every child element with the table's row name is one row, in file order, and the whole row
// array then goes to the table's set-up step. Any fault raises a TableError.
//
// A table class gives `Row`, `Name` (resource and root element name), `RowName` and
// `SetRows(std::vector<Row>)`.
class TableReader {
 public:
  template <class Table>
  static Table Read(std::string_view xml) {
    pugi::xml_document document;
    pugi::xml_node root = Open(document, xml, Table::Name);
    std::vector<typename Table::Row> rows;
    for (pugi::xml_node node : root.children(Table::RowName)) {
      RowReader reader(Table::Name, static_cast<int>(rows.size()), node);
      rows.emplace_back().Read(reader);
    }
    Table table;
    table.SetRows(std::move(rows));
    return table;
  }

 private:
  static pugi::xml_node Open(pugi::xml_document& document, std::string_view xml,
                             std::string_view table);
};

}  // namespace baseball
