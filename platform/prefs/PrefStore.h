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

  // A stored value that could not be read as what it should be is kept as a text beside its
  // key, so that nothing the player had is lost: the first damaged text under
  // "<key>.damaged", each later different one under the next free "<key>.damaged.2", ".3" ...;
  // a text already kept is not kept twice. Returns the key it is kept under.
  std::string KeepDamaged(const std::string& key, const std::string& text);
  static std::string DamagedKey(const std::string& key, int number = 1);
  // A value as the store's file writes it: a number in JSON's form, a text as it stands.
  static std::string Text(const PrefValue& value);

  // Writes the values to wherever the store keeps them; the memory store keeps nothing else.
  virtual bool Flush() { return true; }
  // The engine's own write at a scene change or a stored result, apart from the game's saves,
  // so that a crash loses little: a store with nothing behind it has nothing to do.
  virtual bool Checkpoint() { return true; }
  // The folder the store keeps its file in, where the game may keep other files of its own;
  // empty for a store with nothing on disk.
  virtual std::filesystem::path Folder() const { return {}; }

  // Why the first save of this run that failed or was refused did not happen; empty while
  // every save happened. Once set it stays, though later saves may work again.
  const std::string& saveProblem() const { return saveProblem_; }

 protected:
  // A save that did not happen: the first one sets saveProblem() and makes the run end with
  // the save fault's exit code. Each new reason is logged once as an error.
  void SaveFailed(const std::string& why);
  // A save that happened after failed ones is logged once.
  void SaveWorked();

  std::map<std::string, PrefValue> values_;
  // Stored values the store could not read as their type (a number beyond its range), as their
  // stored text: they read as absent, and are written back unchanged until the game sets or
  // deletes the key.
  std::map<std::string, std::string> unread_;
  // Whether anything changed since the last write.
  bool changed_ = false;

 private:
  std::string saveProblem_;
  // The reason of the last failed save, while saves keep failing.
  std::string failing_;
};

}  // namespace sv
