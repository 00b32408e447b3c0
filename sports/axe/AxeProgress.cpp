/*
 * Copies level marks from bare-number keys to scene-name keys, once per store.
 */
#include "sports/axe/AxeProgress.h"

#include "platform/prefs/Prefs.h"
#include "sports/axe/AxeLayouts.h"

namespace axe {

void AxeProgress::CarryOver() {
  if (sv::Prefs::GetInt(kMovedKey) == 1) return;
  for (int index = 0; index < AxeLayouts::kCount; ++index) {
    const std::string old = std::to_string(index);
    // A value already under the new key wins over the old one.
    if (sv::Prefs::HasKey(old) && !sv::Prefs::HasKey(ButtonKey(index))) {
      sv::Prefs::SetInt(ButtonKey(index), sv::Prefs::GetInt(old));
    }
  }
  sv::Prefs::SetInt(kMovedKey, 1);
}

}  // namespace axe
