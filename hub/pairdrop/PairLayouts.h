#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace sv {
class GameObject;
}

namespace hub {

// The layouts a pairing game cycles through; which one is stored is CasualProgress's.
class PairLayouts {
 public:
  // Hides every layout but `index`, which is shown.
  static void ShowOnly(const std::vector<sv::Ref<sv::GameObject>>& layouts, int index);
};

}  // namespace hub
