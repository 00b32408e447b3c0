#pragma once
#include <array>
#include <cstdint>

#include "platform/physics/LayerMask.h"

namespace sv {

// Which pairs of layers meet: every pair does until it is ignored.
class LayerMatrix {
 public:
  bool Collide(int a, int b) const {
    if (!InRange(a) || !InRange(b)) return true;
    return !(ignored_[a] >> b & 1u);
  }
  void Ignore(int a, int b, bool ignore) {
    if (!InRange(a) || !InRange(b)) return;
    Set(a, b, ignore);
    Set(b, a, ignore);
  }

 private:
  static bool InRange(int layer) { return layer >= 0 && layer < LayerMask::kCount; }
  void Set(int row, int column, bool on) {
    if (on) ignored_[row] |= 1u << column;
    else ignored_[row] &= ~(1u << column);
  }
  std::array<uint32_t, LayerMask::kCount> ignored_{};
};

}  // namespace sv
