#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "platform/prefs/PrefStore.h"

namespace sv {

// The preference store on disk: one JSON object in `prefs.json` under the data folder, ints as
// integers, floats as reals, texts as strings. Writes go to a temporary file, reach the disk,
// and replace the old one by rename, so a crash mid-write never leaves half a file; a flush with
// nothing changed writes nothing, and one that failed is tried again at the next flush. A file
// that is not a JSON object is moved aside under a new name and the store starts empty; a value
// that is neither a number nor a text costs only itself: its text is kept under the key's
// damaged name (see PrefStore::KeepDamaged). Only a regular file of at most 64 MB is read.
//
// Nothing the player had is overwritten: while the store holds the data folder's lock, a second
// copy of the game on the same folder runs without saving, and so does a run whose store exists
// but cannot be read, or whose damaged file could not be moved aside.
class FilePrefStore : public PrefStore {
 public:
  explicit FilePrefStore(std::filesystem::path dir);
  ~FilePrefStore() override;
  FilePrefStore(const FilePrefStore&) = delete;
  FilePrefStore& operator=(const FilePrefStore&) = delete;

  bool Flush() override;
  bool Checkpoint() override { return Flush(); }
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path Folder() const override { return path_.parent_path(); }
  // False once the store decided to save nothing this run.
  bool saving() const { return saving_; }

  // `--data-dir` when given, else $XDG_DATA_HOME/slugvane, else ~/.local/share/slugvane.
  static std::filesystem::path DefaultDir();

 private:
  void Lock();
  void Load();
  void Parse(const std::string& text);
  void MoveAside(const std::string& why);
  // Why the text could not be written; absent once it is the store.
  std::optional<std::string> Write(const std::string& text);
  void StopSaving(const std::string& why);

  std::filesystem::path path_;
  int lock_ = -1;
  bool saving_ = true;
};

}  // namespace sv
