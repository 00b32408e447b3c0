/*
 * Exercises saved settings at two levels: the static Prefs calls and the FilePrefStore that can
 * sit behind them, using real files in throwaway folders. A typical store test plants a
 * prefs.json, clears the Debug log, builds a store, whose constructor loads the file and logs what
 * it finds wrong, and then checks values, log lines and the bytes on disk. A store holds its
 * folder for as long as it lives, so a test that needs a second saving store ends the first one
 * before opening it. Prefs, Debug and RunStatus are shared by the whole process, so tests reset
 * the parts they depend on.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/log/Debug.h"
#include "platform/log/RunStatus.h"
#include "platform/prefs/FilePrefStore.h"
#include "platform/prefs/Prefs.h"

namespace fs = std::filesystem;
using namespace sv;

namespace {

// A folder of its own for one test, deleted with its contents at the end of the scope. The name
// joins the process id and a counter, as in sv-prefs-1234-0 and then sv-prefs-1234-1, so neither
// parallel runs nor two folders in one test collide. Declare it before the store that uses it:
// locals are destroyed in reverse order, so the store is gone before its folder is.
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

// The unnamed stream closes at the end of the statement, so the text is in the file before the
// caller's next line opens it. Binary mode keeps the bytes exactly as given.
void WriteFile(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(Prefs, TypedValuesAndDefaults) {
  // The Prefs state outlives a single test, so a null store is set first; the next line relies on
  // LevelName being absent.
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
  // The mismatch is checked in several directions: a float read as int, an int read as text and
  // text read as float each give the caller's default, not a converted value.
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
    // The inner scope ends this store before the second one opens the same folder, so what is read
    // back comes from the file and not from memory.
    FilePrefStore store(dir.path());
    store.Set("a", 3);
    // A whole float is the hard case: if it were read back as the integer 1, std::get<float> below
    // would throw, because the variant would hold an int.
    store.Set("b", 1.0f);
    // The two escaped bytes are the UTF-8 form of an accented e, so this also checks that text
    // beyond ASCII survives the trip through JSON.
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
  // 5 comes from prefs.json; a 9 would mean that the unfinished temporary file had been picked up.
  EXPECT_EQ(std::get<int>(*store.Find("LevelName")), 5);
}

TEST(FilePrefStore, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
  // Two kinds of damage: the cut-off object and the empty file do not parse at all, while the
  // array and the bare string are valid JSON but not an object of keys.
  const char* damaged[] = {"{\"LevelName\": 5", "[1, 2]", "\"text\"", ""};
  for (const char* text : damaged) {
    // A new folder for each text, so the count of files moved aside starts from nothing every time
    // round.
    TempDir dir;
    WriteFile(dir.path() / "prefs.json", text);
    // Cleared before the store is built, because the message looked for below is logged while the
    // constructor loads the file.
    Debug::ClearLines();
    FilePrefStore store(dir.path());
    EXPECT_TRUE(store.Values().empty()) << text;
    EXPECT_TRUE(Debug::Contains("is damaged")) << text;
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      // rfind with position 0 can match only at the start, which makes it a prefix test; the rest
      // of the name is left open.
      if (entry.path().filename().string().rfind("prefs.json.damaged-", 0) == 0) {
        std::ifstream in(entry.path());
        std::string kept((std::istreambuf_iterator<char>(in)), {});
        // The player's bytes must survive the move unchanged, even the empty text, so that they
        // can still be recovered by hand.
        EXPECT_EQ(kept, text);
        ++aside;
      }
    }
    EXPECT_EQ(aside, 1) << text;
  }
}

namespace {

// A file that cannot be opened gives an empty string, not an error, so a caller that cares must
// check for the file itself.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Throws when the file is missing or is not valid JSON, since an empty text does not parse either;
// the test then fails by the exception.
nlohmann::json ReadJson(const fs::path& file) { return nlohmann::json::parse(ReadFile(file)); }

}  // namespace

TEST(FilePrefStore, StoreThatCannotBeReadIsNeverOverwritten) {
  TempDir dir;
  // A folder in the store's place: it exists, and every read of it fails.
  fs::create_directories(dir.path() / "prefs.json" / "inside");
  Debug::ClearLines();
  {
    // The scope also takes in the store's destruction, so the checks after it would catch a write
    // made on the way out.
    FilePrefStore store(dir.path());
    EXPECT_FALSE(store.saving());
    EXPECT_TRUE(Debug::Contains("cannot read")) << "the player is told";
    store.Set("LevelName", 2);
    // There is a change waiting, so false here means a refused save and not a save with nothing to
    // do.
    EXPECT_FALSE(store.Flush());
  }
  // The inner folder still being there shows that the store neither removed, renamed nor replaced
  // what it could not read.
  EXPECT_TRUE(fs::is_directory(dir.path() / "prefs.json" / "inside"));
  EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.tmp"));
}

TEST(FilePrefStore, NumbersBeyondTheirTypeReadAsDefaultAndAreKeptAsStored) {
  TempDir dir;
  // Values on both sides of each limit: 4294967296 is 2 to the 32nd and -2147483649 is one below
  // the smallest int, while max and min are the limits themselves. 1e39 is past the largest float,
  // about 3.4e38, and 3.0e38 still fits.
  WriteFile(dir.path() / "prefs.json",
            R"({"big": 4294967296, "low": -2147483649, "huge": 1e39, "max": 2147483647,
                "min": -2147483648, "f": 0.5, "edge": 3.0e38})");
  Debug::ClearLines();
  {
    FilePrefStore store(dir.path());
    for (const char* key : {"big", "low", "huge"}) {
      // A number that does not fit counts as absent, so a reader gets its default rather than a
      // wrapped or infinite value.
      EXPECT_FALSE(store.Has(key)) << key;
      EXPECT_TRUE(Debug::Contains(std::string("\"") + key + "\" holds")) << key;
    }
    EXPECT_EQ(std::get<int>(*store.Find("max")), 2147483647);
    EXPECT_EQ(std::get<int>(*store.Find("min")), -2147483648);
    EXPECT_FLOAT_EQ(std::get<float>(*store.Find("edge")), 3.0e38f);
    store.Set("f", 0.25f);
    store.Set("low", 7);  // the game's own value replaces the stored one
    ASSERT_TRUE(store.Flush());
  }
  auto json = ReadJson(dir.path() / "prefs.json");
  // Read as 64 bits on purpose: cut to 32 bits this number would become 0. The save rewrote the
  // file for f and low, yet big kept its stored value.
  EXPECT_EQ(json["big"].get<std::uint64_t>(), 4294967296u);
  // Compared as a double, since 1e39 turns into infinity as a float.
  EXPECT_DOUBLE_EQ(json["huge"].get<double>(), 1e39);
  EXPECT_EQ(json["low"], 7);
  EXPECT_FLOAT_EQ(json["f"].get<float>(), 0.25f);
}

// JSON has no notation for infinity or NaN, so such a value has to be refused when it is set; the
// key then keeps its earlier value or stays absent.
TEST(FilePrefStore, NonFiniteFloatIsNeverWritten) {
  TempDir dir;
  {
    FilePrefStore store(dir.path());
    store.Set("speed", 2.0f);
    Debug::ClearLines();
    store.Set("speed", std::numeric_limits<float>::infinity());
    store.Set("nan", std::numeric_limits<float>::quiet_NaN());
    // One line for each refused value, the infinity and the NaN.
    EXPECT_EQ(Debug::Count("non-finite"), 2u);
    EXPECT_FLOAT_EQ(std::get<float>(*store.Find("speed")), 2.0f);
    EXPECT_FALSE(store.Has("nan"));
  }
  // No Flush was called above, so finding 2.0 here also shows that a pending change has reached
  // the file by the time its store is destroyed.
  FilePrefStore again(dir.path());
  EXPECT_TRUE(again.saving());
  EXPECT_FLOAT_EQ(std::get<float>(*again.Find("speed")), 2.0f);
}

TEST(FilePrefStore, FlushWithNothingChangedWritesNothing) {
  TempDir dir;
  FilePrefStore store(dir.path());
  store.Set("a", 1);
  ASSERT_TRUE(store.Flush());
  // With the file gone, a write shows up as the file coming back, which makes a skipped save
  // visible.
  fs::remove(dir.path() / "prefs.json");
  store.Set("a", 1);  // the same value again is no change
  EXPECT_TRUE(store.Flush());
  EXPECT_FALSE(fs::exists(dir.path() / "prefs.json"));
  // Removing a key is a change even when it was the last one, so this flush writes an empty object
  // instead of leaving no file.
  store.Delete("a");
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(ReadJson(dir.path() / "prefs.json"), nlohmann::json::object());
}

TEST(FilePrefStore, SecondCopyOnOneDataFolderRunsWithoutSaving) {
  TempDir dir;
  WriteFile(dir.path() / "prefs.json", R"({"LevelName": 5})");
  // Held by pointer so that the test can end this store halfway through, while the folder and the
  // later stores carry on.
  auto first = std::make_unique<FilePrefStore>(dir.path());
  Debug::ClearLines();
  {
    FilePrefStore second(dir.path());
    EXPECT_FALSE(second.saving());
    EXPECT_TRUE(Debug::Contains("another copy of the game is using"));
    EXPECT_EQ(std::get<int>(*second.Find("LevelName")), 5) << "it still reads the progress";
    second.Set("LevelName", 9);
    EXPECT_FALSE(second.Flush());
  }
  // Checked after the second store is destroyed, so neither its refused flush nor its end let the
  // 9 reach the file.
  EXPECT_EQ(ReadJson(dir.path() / "prefs.json")["LevelName"], 5);
  first->Set("LevelName", 6);
  // Ending the first store does two things the next lines depend on: its 6 is saved and the folder
  // becomes free for a store that may save.
  first.reset();
  FilePrefStore third(dir.path());
  EXPECT_TRUE(third.saving()) << "the lock goes with its holder";
  EXPECT_EQ(std::get<int>(*third.Find("LevelName")), 6);
}

TEST(FilePrefStore, SecondCopyLeavesADamagedStoreWhereItIs) {
  TempDir dir;
  FilePrefStore first(dir.path());
  // The damage comes after the first store has opened the folder, so only the second store loads
  // the broken text. It does not hold the folder, so it may not move the file aside as a lone
  // store would.
  WriteFile(dir.path() / "prefs.json", "{broken");
  Debug::ClearLines();
  FilePrefStore second(dir.path());
  EXPECT_TRUE(Debug::Contains("left as it is"));
  EXPECT_FALSE(Debug::Contains("moved to"));
  EXPECT_EQ(ReadFile(dir.path() / "prefs.json"), "{broken");
}

// A value of a kind the store does not hold costs only itself: every other key loads, and its
// text is kept under the key's damaged name, which a later save writes.
TEST(FilePrefStore, OneBadValueCostsOnlyItself) {
  // Each pair is the value as the file spells it and the text kept for it, which is the same JSON
  // without spaces: [1, 2] becomes [1,2].
  const std::pair<const char*, const char*> cases[] = {
      {"[1, 2]", "[1,2]"}, {"{\"a\": 1}", "{\"a\":1}"}, {"true", "true"}, {"null", "null"}};
  for (const auto& [stored, kept] : cases) {
    TempDir dir;
    // The bad value sits between two good keys, so both the one before it and the one after it
    // must load. Its first spare name, bad.damaged, is already taken, which forces the kept text
    // on to bad.damaged.2 and leaves the older text alone.
    WriteFile(dir.path() / "prefs.json", std::string(R"({"archery_coins": 40, "bad": )") + stored +
                                             R"(, "bad.damaged": "older", "scene_id": "x"})");
    Debug::ClearLines();
    {
      FilePrefStore store(dir.path());
      EXPECT_EQ(std::get<int>(*store.Find("archery_coins")), 40) << stored;
      EXPECT_EQ(std::get<std::string>(*store.Find("scene_id")), "x") << stored;
      EXPECT_FALSE(store.Has("bad")) << stored;
      EXPECT_EQ(std::get<std::string>(*store.Find("bad.damaged")), "older") << stored;
      EXPECT_EQ(std::get<std::string>(*store.Find("bad.damaged.2")), kept) << stored;
      EXPECT_TRUE(Debug::Contains("\"bad\" holds")) << stored;
      EXPECT_TRUE(store.Flush());
    }
    EXPECT_FALSE(Debug::Contains("is damaged")) << "the file stays where it is";
    auto json = ReadJson(dir.path() / "prefs.json");
    EXPECT_EQ(json["archery_coins"], 40) << stored;
    // Read from the file after the save, where the kept value is now an ordinary string and so
    // loads normally next time.
    EXPECT_EQ(json["bad.damaged.2"], kept) << stored;
  }
}

// A whole float reads as the whole number, an int as a float; any other kind takes the default
// with one warning naming the key, until the game stores a value there.
TEST(Prefs, NumbersReadAsEitherKindAndWrongKindsAreReported) {
  TempDir dir;
  // 4000.0 is a float with no fraction and 1 is an integer, the two that convert. 2.5 would lose
  // its fraction and "40" is text, so both give the default, even though the text looks like a
  // number.
  WriteFile(dir.path() / "prefs.json",
            R"({"total_score": 4000.0, "play_times": "40", "half": 2.5, "volume": 1})");
  Prefs::Use(std::make_unique<FilePrefStore>(dir.path()));
  Debug::ClearLines();
  EXPECT_EQ(Prefs::GetInt("total_score", 300), 4000);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume", 0.5f), 1.0f);
  EXPECT_EQ(Prefs::GetInt("half", 7), 7);
  EXPECT_EQ(Prefs::GetInt("play_times", 1), 1);
  // The same read again on purpose: it gives the default once more but adds no second warning,
  // which the count below checks.
  EXPECT_EQ(Prefs::GetInt("play_times", 1), 1);
  EXPECT_EQ(Debug::Count("\"play_times\" holds a text where the game reads a whole number"), 1u);
  EXPECT_TRUE(Debug::Contains("\"half\" holds a number"));
  // Still text, so the read still gives the default; but storing a value makes the key eligible
  // for a new warning, bringing the count to 2.
  Prefs::SetString("play_times", "41");
  EXPECT_EQ(Prefs::GetInt("play_times", 1), 1);
  EXPECT_EQ(Debug::Count("\"play_times\" holds"), 2u) << "reported again after a change";
  // Prefs would otherwise keep this store after the test, on a folder that is deleted when dir
  // goes out of scope.
  Prefs::Use(nullptr);
}

// A stored level outside its range reads clamped, with one warning naming the key.
TEST(Prefs, IntInRangeIsClampedWithAWarning) {
  Prefs::Use(nullptr);
  Debug::ClearLines();
  Prefs::SetInt("stage", 2147483647);
  EXPECT_EQ(Prefs::GetIntInRange("stage", 1, 1, 99), 99);
  // The second read clamps again but must not log again. The stored value stays 2147483647, and
  // that number, not 99, is what the warning shows.
  EXPECT_EQ(Prefs::GetIntInRange("stage", 1, 1, 99), 99);
  EXPECT_EQ(Debug::Count("\"stage\" holds 2147483647, outside 1..99"), 1u);
  Prefs::SetInt("stage", -5);
  EXPECT_EQ(Prefs::GetIntInRange("stage", 1, 1, 99), 1);
  // A key that was never stored gives the default, 4, and not an end of the range.
  EXPECT_EQ(Prefs::GetIntInRange("none", 4, 1, 99), 4);
}

// Only a regular file of at most 64 MB is read: a pipe or a device is refused at once, and the
// run saves nothing rather than replace what may be the player's store.
TEST(FilePrefStore, OnlyARegularFileOfBoundedSizeIsRead) {
  {
    TempDir dir;
    // Opening a pipe for reading normally waits until someone writes to it, so a store that did
    // not check the file type first would hang here.
    ASSERT_EQ(::mkfifo((dir.path() / "prefs.json").c_str(), 0644), 0);
    Debug::ClearLines();
    FilePrefStore store(dir.path());
    EXPECT_FALSE(store.saving());
    EXPECT_TRUE(Debug::Contains("it is not a regular file"));
  }
  {
    TempDir dir;
    // The link leads to a device whose data never ends. The check must therefore look at the
    // link's target, and a size limit alone would not describe it.
    fs::create_symlink("/dev/zero", dir.path() / "prefs.json");
    Debug::ClearLines();
    FilePrefStore store(dir.path());
    EXPECT_FALSE(store.saving());
    EXPECT_TRUE(Debug::Contains("it is not a regular file"));
  }
  {
    TempDir dir;
    WriteFile(dir.path() / "prefs.json", "{}");
    // One byte over the limit: 64 << 20 is 67108864 and the file becomes 67108865 bytes long.
    // Resizing avoids having to build that much text.
    fs::resize_file(dir.path() / "prefs.json", (64u << 20) + 1);
    Debug::ClearLines();
    FilePrefStore store(dir.path());
    EXPECT_FALSE(store.saving());
    EXPECT_TRUE(Debug::Contains("it is larger than 64 MB"));
    EXPECT_EQ(fs::file_size(dir.path() / "prefs.json"), (64u << 20) + 1) << "left as it is";
  }
}

// A save that fails is logged once per reason, sets the store's save problem and the run's exit
// code, and is tried again at the next flush.
TEST(FilePrefStore, FailedSaveIsToldAndTriedAgain) {
  TempDir dir;
  // The run's fault code is shared state; it is cleared here so that the code seen below comes
  // from this store, and again at the end so that it does not reach later tests.
  RunStatus::Clear();
  FilePrefStore store(dir.path());
  store.Set("LevelName", 3);
  // A folder where the temporary file goes: every write fails, even for root.
  fs::create_directories(dir.path() / "prefs.json.tmp");
  Debug::ClearLines();
  EXPECT_FALSE(store.Flush());
  // The second try fails for the same reason, so it returns false again without another log line.
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(Debug::Count("cannot write"), 1u);
  EXPECT_NE(store.saveProblem().find("cannot write"), std::string::npos);
  EXPECT_EQ(RunStatus::code(), RunStatus::kSaveFault);
  // fs::remove deletes a folder only if it is empty, so this also depends on the failed saves
  // having left nothing inside it.
  fs::remove(dir.path() / "prefs.json.tmp");
  // Nothing was set since the failure, so a true result with the 3 in the file shows that a failed
  // flush keeps its changes pending.
  EXPECT_TRUE(store.Flush()) << "the next save tries again";
  EXPECT_TRUE(Debug::Contains("saving works again"));
  EXPECT_EQ(ReadJson(dir.path() / "prefs.json")["LevelName"], 3);
  EXPECT_FALSE(store.saveProblem().empty()) << "the run still tells that a save failed";
  RunStatus::Clear();
}
