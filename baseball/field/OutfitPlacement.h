#pragma once
#include "platform/math/Vector3.h"

namespace baseball {

// Where each outfit part sits on its attach point of a body model: local position and Euler
// angles in degrees. The body model's attach points are laid so that these bring each part to
// its place on the body.
struct OutfitPlacement {
  sv::Vector3 position, euler;

  static constexpr OutfitPlacement GloveLeft() { return {{1.06f, 0.42f, -0.14f}, {82.66f, 57.81f, 141.11f}}; }
  static constexpr OutfitPlacement GloveRight() { return {{-1.14f, -0.04f, -0.09f}, {287, 53.4f, 213}}; }
  static constexpr OutfitPlacement Hat() { return {{1.77f, 0, 0}, {-90, 90, 0}}; }
  static constexpr OutfitPlacement CatcherHat() { return {{0, 0, 0}, {0, 0, 0}}; }
  static constexpr OutfitPlacement BigNum() { return {{-0.05f, 0, 0}, {0, 180, 0}}; }
  static constexpr OutfitPlacement SmallNum() { return {{-0.1f, 0, 0}, {0, 180, 352}}; }
};

}  // namespace baseball
