#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log/Debug.h"
#include "platform/prefs/FilePrefStore.h"
#include "platform/prefs/Prefs.h"

namespace fs = std::filesystem;
using namespace sv;

namespace {

class TempDir {
 public:
  TempDir() : path_(fs::temp_directory_path() / ("sv-prefs-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(counter_++))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  static inline int counter_ = 0;
  fs::path path_;
};

void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(Prefs, TypedValuesAndDefaults) {
  Prefs::Use(nullptr);
  EXPECT_EQ(Prefs::GetInt("LevelName", 1), 1);
  Prefs::SetInt("LevelName", 4);
  Prefs::SetFloat("Volume", 0.5f);
  Prefs::SetString("User", "Ann");
  EXPECT_EQ(Prefs::GetInt("LevelName", 1), 4);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Volume"), 0.5f);
  EXPECT_EQ(Prefs::GetString("User"), "Ann");
  // A value of another type reads as the default.
  EXPECT_EQ(Prefs::GetInt("Volume", 7), 7);
  EXPECT_EQ(Prefs::GetString("LevelName", "x"), "x");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("User", 2.0f), 2.0f);
  EXPECT_TRUE(Prefs::HasKey("User"));
  Prefs::DeleteKey("User");
  EXPECT_FALSE(Prefs::HasKey("User"));
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("LevelName"));
}

TEST(FilePrefStore, FlushWritesAtomicallyAndReadsBackTypes) {
  TempDir dir;
  {
    FilePrefStore store(dir.path());
    store.Set("a", 3);
    store.Set("b", 1.0f);
    store.Set("c", std::string("caf\xC3\xA9"));
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.tmp"));
  }
  FilePrefStore again(dir.path());
  EXPECT_EQ(std::get<int>(*again.Find("a")), 3);
  EXPECT_FLOAT_EQ(std::get<float>(*again.Find("b")), 1.0f);
  EXPECT_EQ(std::get<std::string>(*again.Find("c")), "caf\xC3\xA9");
}

TEST(FilePrefStore, StaleTemporaryFileNeverReplacesTheStore) {
  TempDir dir;
  WriteFile(dir.path() / "prefs.json", R"({"LevelName": 5})");
  WriteFile(dir.path() / "prefs.json.tmp", "{\"LevelName\": 9");  // a crash mid-write
  FilePrefStore store(dir.path());
  EXPECT_EQ(std::get<int>(*store.Find("LevelName")), 5);
}

TEST(FilePrefStore, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
  const char* damaged[] = {"{\"LevelName\": 5", "[1, 2]", R"({"k": [1]})"};
  for (const char* text : damaged) {
    TempDir dir;
    WriteFile(dir.path() / "prefs.json", text);
    Debug::ClearLines();
    FilePrefStore store(dir.path());
    EXPECT_TRUE(store.Values().empty()) << text;
    EXPECT_TRUE(Debug::Contains("is damaged")) << text;
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) {
        std::ifstream in(entry.path());
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(kept, text);
        ++aside;
      }
    }
    EXPECT_EQ(aside, 1) << text;
  }
}
