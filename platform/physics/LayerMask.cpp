/*
 * Converts between layer names, indexes and bit masks, with layer n held as bit n, over a single
 * name table shared by the whole process. Renaming a layer affects later lookups but not masks
 * already built.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/log/Debug.h"

namespace sv {
namespace {

std::array<std::string, LayerMask::kCount>& Names() {
  static std::array<std::string, LayerMask::kCount> names = {
      "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
  return names;
}

bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kCount; }

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i) {
    if (Names()[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) { return InRange(layer) ? Names()[layer] : ""; }

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  unsigned mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    // Unknown names add nothing: with the starting names, "Water" and "UI" give bits 4 and 5, so
    // 48.
    if (layer >= 0) mask |= 1u << layer;
  }
  return static_cast<int>(mask);
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (!InRange(layer)) {
    Debug::LogError("LayerMask: no layer " + std::to_string(layer) + " to name " + name);
    return;
  }
  Names()[layer] = std::move(name);
}

bool LayerMask::Contains(int mask, int layer) {
  // The range is tested first because shifting by a negative or too large count is undefined.
  return InRange(layer) && (static_cast<unsigned>(mask) >> layer & 1u);
}

}  // namespace sv
