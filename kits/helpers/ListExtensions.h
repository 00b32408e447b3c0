#pragma once
#include <utility>
#include <vector>

#include "platform/math/Random.h"

namespace kits {

class ListExtensions {
 public:
  // Fisher-Yates in place, drawn from the engine's one generator so a seeded run repeats.
  template <typename T>
  static void Shuffle(std::vector<T>& list) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      const int k = sv::Random::Range(0, n);
      --n;
      std::swap(list[k], list[n]);
    }
  }
};

}  // namespace kits
