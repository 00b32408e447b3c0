#pragma once
#include <functional>
#include <initializer_list>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "baseball/foundation/StorageManager.h"
#include "platform/log/Debug.h"
#include "platform/resources/Resources.h"

namespace baseball::test {

using Attributes = std::initializer_list<std::pair<const char*, const char*>>;

// The XML text of a table with the given rows, each a list of attributes.
inline std::string TableXml(const std::string& root, const std::string& row,
                            std::initializer_list<Attributes> rows) {
  std::string xml = "<" + root + ">";
  for (const Attributes& attributes : rows) {
    xml += "<" + row;
    for (const auto& [name, value] : attributes) {
      xml += std::string(" ") + name + "=\"" + value + "\"";
    }
    xml += "/>";
  }
  return xml + "</" + root + ">";
}

// The game's own text of a table after an edit of its row elements (comments and blanks kept).
inline std::string AuthoredEdited(const std::string& table,
                                  const std::function<void(pugi::xml_node root)>& edit) {
  pugi::xml_document document;
  const std::string text = sv::Resources::LoadText("Data/" + table).value_or("");
  document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments);
  edit(document.document_element());
  std::ostringstream out;
  document.save(out);
  return out.str();
}

// The row element at a position, from 0.
inline pugi::xml_node RowNode(pugi::xml_node root, int row) {
  pugi::xml_node node =
      root.find_child([](pugi::xml_node n) { return n.type() == pugi::node_element; });
  for (; row > 0 && node; --row) node = node.next_sibling(node.name());
  return node;
}

// The table with one attribute of one row set to `value`, or removed when `value` is null.
inline std::string AuthoredWith(const std::string& table, int row, const char* attribute,
                                const char* value) {
  return AuthoredEdited(table, [=](pugi::xml_node root) {
    pugi::xml_node node = RowNode(root, row);
    if (!value) {
      node.remove_attribute(attribute);
    } else if (auto present = node.attribute(attribute)) {
      present.set_value(value);
    } else {
      node.append_attribute(attribute).set_value(value);
    }
  });
}

// The table with only its first `keep` rows.
inline std::string AuthoredFirstRows(const std::string& table, int keep) {
  return AuthoredEdited(table, [keep](pugi::xml_node root) {
    while (pugi::xml_node extra = RowNode(root, keep)) root.remove_child(extra);
  });
}

// The table with its first row written twice.
inline std::string AuthoredFirstRowTwice(const std::string& table) {
  return AuthoredEdited(table, [](pugi::xml_node root) {
    pugi::xml_node first = RowNode(root, 0);
    root.insert_copy_after(first, first);
  });
}

// The game's own tables, with one of them replaced by the given text.
inline StorageManager::TableSource AuthoredExcept(std::string name, std::string text) {
  return [name, text](const std::string& table) -> std::optional<std::string> {
    if (table == name) return text;
    return sv::Resources::LoadText("Data/" + table);
  };
}

inline size_t ErrorLines() {
  size_t n = 0;
  for (const auto& line : sv::Debug::Lines()) n += line.level == sv::LogLevel::Error;
  return n;
}

}  // namespace baseball::test
