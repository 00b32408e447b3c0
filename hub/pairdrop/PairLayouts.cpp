/*
 * Activates the one layout whose position equals `index` and deactivates the others, skipping
 * empty references; an index outside the list hides them all.
 */
#include "hub/pairdrop/PairLayouts.h"

#include "platform/core/GameObject.h"

namespace hub {

void PairLayouts::ShowOnly(const std::vector<sv::Ref<sv::GameObject>>& layouts, int index) {
  for (size_t i = 0; i < layouts.size(); ++i) {
    if (layouts[i]) layouts[i]->SetActive(static_cast<int>(i) == index);
  }
}

}  // namespace hub
