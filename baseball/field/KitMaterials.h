#pragma once
#include <string_view>

#include "platform/render/Material.h"

namespace baseball {

// The team kits' and bats' materials by resource path: "Uniform/uniform", "Helmet/helmet",
// "Cap/cap" and "Num/num" followed by a kit's art id, "BatMat/bat" followed by a bat's. Every
// call makes a new material; a path the game has no material for gives none.
class KitMaterials {
 public:
  static constexpr int kKitCount = 12;
  static constexpr int kBatCount = 12;

  static sv::MaterialPtr Load(std::string_view path);
};

}  // namespace baseball
