#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/prefs/PrefStore.h"

namespace sv {

// The game's preference store. A number reads as either kind of number when it fits (a float
// with no fraction as an int); any other value of another type than asked reads as the default,
// with a warning naming the key.
// The store in use is an in-memory one until the application installs a file store.
class Prefs {
 public:
  static int GetInt(const std::string& key, int fallback = 0);
  // The stored int brought into [min, max], with a warning naming the key when it was outside:
  // for stored levels and positions that the game uses to index or to count up from.
  static int GetIntInRange(const std::string& key, int fallback, int min, int max);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool Save();
  // Writes what changed, as a safeguard of the engine's (see PrefStore::Checkpoint).
  static bool Checkpoint();

  // The persistent data folder (where the store keeps its file); empty while the store in use
  // keeps nothing on disk.
  static std::filesystem::path DataFolder();

  static PrefStore& Store();
  // Replaces the store in use; the old one is flushed and dropped.
  static void Use(std::unique_ptr<PrefStore> store);
};

}  // namespace sv
