/*
 * Keeps preferences in memory as usable values and, apart from them, raw texts that could not be
 * used, and notes in changed_ when either map is altered. Save results come in through SaveFailed
 * and SaveWorked, which log a change of state and not each attempt.
 */
#include "platform/prefs/PrefStore.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"
#include "platform/log/RunStatus.h"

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
  // Setting an equal value again does not cause a save. A newly added key goes on, so that its raw
  // text is dropped.
  if (!added && at->second == value) return;
  at->second = std::move(value);
  unread_.erase(key);
  changed_ = true;
}

void PrefStore::Delete(const std::string& key) {
  // The sum makes both erasures run.
  changed_ |= values_.erase(key) + unread_.erase(key) > 0;
}

void PrefStore::DeleteAll() {
  changed_ |= !values_.empty() || !unread_.empty();
  values_.clear();
  unread_.clear();
}

std::string PrefStore::Text(const PrefValue& value) {
  if (const std::string* text = std::get_if<std::string>(&value)) return *text;
  return std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, value);
}

std::string PrefStore::DamagedKey(const std::string& key, int number) {
  std::string name = key + ".damaged";
  if (number == 1) return name;
  name += '.';
  return name += std::to_string(number);
}

std::string PrefStore::KeepDamaged(const std::string& key, const std::string& text) {
  std::string backup;
  for (int number = 1;; ++number) {
    backup = DamagedKey(key, number);
    const PrefValue* kept = Find(backup);
    // Stops at a free name or one already holding this text, so repeated damage is not copied
    // twice. If "a.damaged" holds something else, "a.damaged.2" is tried.
    if (kept ? *kept == PrefValue(text) : unread_.count(backup) == 0) break;
  }
  Set(backup, text);
  return backup;
}

void PrefStore::SaveFailed(const std::string& why) {
  // The first problem is kept and raises the status once, even if saving recovers later.
  if (saveProblem_.empty()) {
    saveProblem_ = why;
    RunStatus::Raise(RunStatus::kSaveFault);
  }
  if (why == failing_) return;
  failing_ = why;
  Debug::LogError("preferences: " + why + "; the progress of this run is not being saved");
}

void PrefStore::SaveWorked() {
  if (failing_.empty()) return;
  failing_.clear();
  Debug::Log("preferences: saving works again");
}

}  // namespace sv
