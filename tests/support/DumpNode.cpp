/*
 * Searches a JSON scene dump depth first, testing each node before its children, so an outer match
 * wins over one nested inside it.
 */
#include "tests/support/DumpNode.h"

namespace sv::test {

// The result points into `dump`, which must outlive it.
const nlohmann::ordered_json* DumpNode(const nlohmann::ordered_json& dump, std::string_view name) {
  if (dump.is_object() && dump.value("name", "") == name) return &dump;
  if (!dump.is_structured()) return nullptr;
  for (const auto& child : dump) {
    if (const auto* found = DumpNode(child, name)) return found;
  }
  return nullptr;
}

}  // namespace sv::test
