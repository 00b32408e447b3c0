#pragma once
#include <filesystem>

#include "platform/prefs/PrefStore.h"

namespace sv {

// The preference store on disk: one JSON object in `prefs.json` under the data folder, ints as
// integers, floats as reals, texts as strings. Writes go to a temporary file first and replace
// the old one by rename, so a crash mid-write never leaves half a file. A file that does not
// parse is moved aside under a new name and the store starts empty.
class FilePrefStore : public PrefStore {
 public:
  explicit FilePrefStore(std::filesystem::path dir);
  ~FilePrefStore() override;

  bool Flush() override;
  const std::filesystem::path& Path() const { return path_; }

  // `--data-dir` when given, else $XDG_DATA_HOME/slugvane, else ~/.local/share/slugvane.
  static std::filesystem::path DefaultDir();

 private:
  void Load();
  void MoveAside(const std::string& why);

  std::filesystem::path path_;
};

}  // namespace sv
