/*
 * Answers the game's static preference calls from one process-wide store, held behind Current().
 * Reads go through Get, which finds the value, converts between the two number kinds where that
 * works, and otherwise warns and returns the fallback. Writes go through Set, which also lets the
 * key be warned about again. The remaining calls pass straight to the store, so what saving or
 * deleting does depends on the store last given to Use.
 */
#include "platform/prefs/Prefs.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <type_traits>

#include "platform/log/Debug.h"

namespace sv {
namespace {

std::unique_ptr<PrefStore>& Current() {
  static std::unique_ptr<PrefStore> store = std::make_unique<PrefStore>();
  return store;
}

// Keys already reported as holding the wrong kind: a key read every frame is reported once,
// and again after the game stores a value under it.
std::set<std::string>& Reported() {
  static std::set<std::string> keys;
  return keys;
}

// The names stand in the order of PrefValue's alternatives, since index() picks one; a change to
// the variant must be made here too.
const char* KindName(const PrefValue& value) {
  static const char* const kNames[] = {"a whole number", "a number", "a text"};
  return kNames[value.index()];
}

// A number read as the other kind of number: a float with no fraction (as JSON tools write a
// whole number) reads as the int, an int reads as the float.
std::optional<int> AsInt(const PrefValue& value) {
  const float* number = std::get_if<float>(&value);
  // 3.0f passes and 3.5f does not. NaN also stops here, because it is unequal to itself.
  if (!number || std::floor(*number) != *number) return std::nullopt;
  // The upper bound is exclusive because a float cannot hold 2147483647: the nearest is
  // 2147483648, which no int holds. Infinities equal their own floor and are turned away here,
  // before the cast.
  if (*number < -2147483648.0f || *number >= 2147483648.0f) return std::nullopt;
  return int(*number);
}

std::optional<float> AsFloat(const PrefValue& value) {
  const int* number = std::get_if<int>(&value);
  // Large ints may round: 16777217 reads as 16777216.
  return number ? std::optional<float>(float(*number)) : std::nullopt;
}

template <class T>
T Get(const std::string& key, T fallback) {
  const PrefValue* value = Current()->Find(key);
  if (!value) return fallback;
  if (const T* typed = std::get_if<T>(value)) return *typed;
  std::optional<T> converted;
  if constexpr (std::is_same_v<T, int>) converted = AsInt(*value);
  if constexpr (std::is_same_v<T, float>) converted = AsFloat(*value);
  if (converted) return *converted;
  // insert tells whether the key is new, so the test and the marking are one step.
  if (Reported().insert(key).second) {
    Debug::LogWarning("preferences: \"" + key + "\" holds " + KindName(*value) +
                      " where the game reads " + KindName(PrefValue(T{})) +
                      "; it reads as its default");
  }
  return fallback;
}

template <class T>
void Set(const std::string& key, T value) {
  // The new value may be wrong in its own way, so its first bad read should warn again.
  Reported().erase(key);
  Current()->Set(key, std::move(value));
}

}  // namespace

int Prefs::GetInt(const std::string& key, int fallback) { return Get(key, fallback); }
int Prefs::GetIntInRange(const std::string& key, int fallback, int min, int max) {
  const int stored = GetInt(key, fallback);
  // The fallback is clamped as well, and min must not exceed max, which std::clamp requires.
  const int bounded = std::clamp(stored, min, max);
  // Shares the reported keys with Get, so a key already warned about for its kind gives no second
  // warning here.
  if (bounded != stored && Reported().insert(key).second) {
    Debug::LogWarning("preferences: \"" + key + "\" holds " + std::to_string(stored) +
                      ", outside " + std::to_string(min) + ".." + std::to_string(max) +
                      "; it reads as " + std::to_string(bounded));
  }
  return bounded;
}

float Prefs::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }
std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  return Get(key, fallback);
}
void Prefs::SetInt(const std::string& key, int value) { Set(key, value); }
void Prefs::SetFloat(const std::string& key, float value) { Set(key, value); }
void Prefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::filesystem::path Prefs::DataFolder() { return Current()->Folder(); }
bool Prefs::HasKey(const std::string& key) { return Current()->Has(key); }
void Prefs::DeleteKey(const std::string& key) { Current()->Delete(key); }
void Prefs::DeleteAll() { Current()->DeleteAll(); }
bool Prefs::Save() { return Current()->Flush(); }
bool Prefs::Checkpoint() { return Current()->Checkpoint(); }

PrefStore& Prefs::Store() { return *Current(); }

void Prefs::Use(std::unique_ptr<PrefStore> store) {
  Reported().clear();
  // The outgoing store must write its changes before the assignment below destroys it. A null
  // argument installs an empty memory store, so Current() keeps pointing at one.
  Current()->Flush();
  Current() = store ? std::move(store) : std::make_unique<PrefStore>();
}

}  // namespace sv
