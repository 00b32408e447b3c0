/*
 * Computes the pin spots row by row, each row one pin longer than the last and centred on the
 * lane's middle.
 */
#include "sports/bowling/LaneLayout.h"

namespace bowling {

std::array<sv::Vector3, 10> LaneLayout::PinSpots() {
  std::array<sv::Vector3, 10> spots{};
  size_t pin = 0;
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i <= row; ++i) {
      // Row 2 puts its pins at -0.28, 0 and 0.28 from the middle.
      const float x = kMiddle + (static_cast<float>(i) - row / 2.0f) * kPinSpacing;
      spots[pin++] = {x, kPinHeight / 2, kHeadPin - row * kRowSpacing};
    }
  }
  return spots;
}

}  // namespace bowling
