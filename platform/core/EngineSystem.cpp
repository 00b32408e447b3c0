/*
 * Holds the factories of the engine systems, sorted by slot as each one registers.
 */
#include "platform/core/EngineSystem.h"

#include <algorithm>

namespace sv {
namespace {

std::vector<SystemCatalogue::Entry>& Catalogue() {
  // Built on first use, so registrations made during static initialisation may come in any order.
  static std::vector<SystemCatalogue::Entry> entries;
  return entries;
}

}  // namespace

const std::vector<SystemCatalogue::Entry>& SystemCatalogue::entries() { return Catalogue(); }

void SystemCatalogue::Add(Entry entry) {
  auto& entries = Catalogue();
  // Entries of equal slot keep their order of arrival.
  auto at = std::upper_bound(entries.begin(), entries.end(), entry.slot,
                             [](SystemSlot slot, const Entry& e) { return slot < e.slot; });
  entries.insert(at, std::move(entry));
}

}  // namespace sv
