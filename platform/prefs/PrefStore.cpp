#include "platform/prefs/PrefStore.h"

#include <cmath>

#include "platform/log/Debug.h"

namespace sv {

const PrefValue* PrefStore::Find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PrefStore::Set(const std::string& key, PrefValue value) {
  if (const float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) {
    Debug::LogWarning("preferences: \"" + key + "\" cannot hold a non-finite number; kept as it was");
    return;
  }
  auto [at, added] = values_.try_emplace(key, value);
  if (!added && at->second == value) return;
  at->second = std::move(value);
  unread_.erase(key);
  changed_ = true;
}

void PrefStore::Delete(const std::string& key) {
  changed_ |= values_.erase(key) + unread_.erase(key) > 0;
}

void PrefStore::DeleteAll() {
  changed_ |= !values_.empty() || !unread_.empty();
  values_.clear();
  unread_.clear();
}

}  // namespace sv
