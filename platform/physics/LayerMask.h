#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace sv {

// The 32 physics layers by name. Layers 0 to 5 carry the usual built-in names ("Default",
// "TransparentFX", "Ignore Raycast", "Water", "UI"); a game names its own from 8 up.
// A mask has bit n set for layer n.
class LayerMask {
 public:
  static constexpr int kCount = 32;

  // -1 for a name no layer carries.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed or out-of-range layer.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  static void SetLayerName(int layer, std::string name);
  // Whether `layer` is one of the mask's layers; layers outside 0..31 never are.
  static bool Contains(int mask, int layer);
};

}  // namespace sv
