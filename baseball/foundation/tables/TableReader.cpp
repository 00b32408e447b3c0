#include "baseball/foundation/tables/TableReader.h"

#include <string>

#include "baseball/foundation/tables/TableError.h"

namespace baseball {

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

}  // namespace baseball
