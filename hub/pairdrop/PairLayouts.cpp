#include "hub/pairdrop/PairLayouts.h"

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace hub {

int PairLayouts::Stored(const std::string& key, int layouts) {
  const int index = sv::Prefs::GetInt(key, 0);
  if (index >= 0 && index < layouts) return index;
  sv::Debug::LogWarning(key + " " + std::to_string(index) + " names none of the " +
                        std::to_string(layouts) + " layouts; playing the first");
  return 0;
}

void PairLayouts::Advance(const std::string& key, int layouts) {
  const int stored = sv::Prefs::GetInt(key, 0);
  sv::Prefs::SetInt(key, stored < layouts - 1 ? stored + 1 : 0);
}

void PairLayouts::ShowOnly(const std::vector<sv::Ref<sv::GameObject>>& layouts, int index) {
  for (size_t i = 0; i < layouts.size(); ++i) {
    if (layouts[i]) layouts[i]->SetActive(static_cast<int>(i) == index);
  }
}

}  // namespace hub
