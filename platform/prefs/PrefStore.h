#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace sv {

using PrefValue = std::variant<int, float, std::string>;

// Typed values by key. The base keeps them in memory; FilePrefStore adds a file behind it.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  const PrefValue* Find(const std::string& key) const;
  // A non-finite float is refused with a warning: no file could hold it.
  void Set(const std::string& key, PrefValue value);
  bool Has(const std::string& key) const { return values_.count(key) > 0; }
  void Delete(const std::string& key);
  void DeleteAll();
  const std::map<std::string, PrefValue>& Values() const { return values_; }

  // Writes the values to wherever the store keeps them; the memory store keeps nothing else.
  virtual bool Flush() { return true; }
  // The engine's own write at a scene change or a stored result, apart from the game's saves,
  // so that a crash loses little: a store with nothing behind it has nothing to do.
  virtual bool Checkpoint() { return true; }
  // The folder the store keeps its file in, where the game may keep other files of its own;
  // empty for a store with nothing on disk.
  virtual std::filesystem::path Folder() const { return {}; }

 protected:
  std::map<std::string, PrefValue> values_;
  // Stored values the store could not read as their type (a number beyond its range), as their
  // stored text: they read as absent, and are written back unchanged until the game sets or
  // deletes the key.
  std::map<std::string, std::string> unread_;
  // Whether anything changed since the last write.
  bool changed_ = false;
};

}  // namespace sv
