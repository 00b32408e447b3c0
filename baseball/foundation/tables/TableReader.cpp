/*
 * Holds the steps of a table read that do not depend on the row type. Open parses the XML and
 * checks the root before any row is read; CheckIds and CheckCount run once all the rows are.
 */
#include "baseball/foundation/tables/TableReader.h"

#include <string>
#include <unordered_map>

#include "baseball/foundation/common/NumberText.h"
#include "baseball/foundation/tables/TableError.h"

namespace baseball {

// The caller owns the document because pugixml nodes are handles into it; a document local to this
// function would leave the returned root dangling.
pugi::xml_node TableReader::Open(pugi::xml_document& document, std::string_view xml,
                                 std::string_view table) {
  std::string prefix = "Data table \"" + std::string(table) + "\": ";
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    throw TableError(prefix + "not a well-formed XML document (" + parsed.description() +
                     " at byte " + std::to_string(parsed.offset) + ")");
  }
  pugi::xml_node root = document.document_element();
  if (table != root.name()) {
    throw TableError(prefix + "root element is \"" + root.name() + "\", expected \"" +
                     std::string(table) + "\"");
  }
  return root;
}

void TableReader::CheckIds(pugi::xml_node root, std::string_view table, const char* rowName,
                           const char* idColumn) {
  if (!idColumn) return;
  std::unordered_map<int, int> firstRow;  // id -> the row that has it
  int row = -1;
  for (pugi::xml_node node : root.children(rowName)) {
    // Counted before the id is looked at, so a row without one still takes a position and the
    // numbers match those of the row array.
    ++row;
    // The row reader has checked that every present id is an integer.
    auto id = NumberText::Int(node.attribute(idColumn).value());
    if (!id) continue;
    // emplace leaves an existing entry alone, so `at` gives the first row with the id: ids 5, 6, 5
    // fail at row 2 and name row 0.
    auto [at, added] = firstRow.emplace(*id, row);
    if (!added) {
      TableCell::Fail(TableCell::Place{table, row, idColumn},
                      "id " + std::to_string(*id) + " repeats row " + std::to_string(at->second));
    }
  }
}

void TableReader::CheckCount(std::string_view table, size_t rows, size_t minRows) {
  if (rows >= minRows) return;
  throw TableError("Data table \"" + std::string(table) + "\": " + std::to_string(rows) +
                   " rows, and the game reads at least " + std::to_string(minRows));
}

}  // namespace baseball
