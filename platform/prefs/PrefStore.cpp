#include "platform/prefs/PrefStore.h"

namespace sv {

const PrefValue* PrefStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PrefStore::Set(const std::string& key, PrefValue value) { values_[key] = std::move(value); }

}  // namespace sv
