#pragma once
#include <initializer_list>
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
