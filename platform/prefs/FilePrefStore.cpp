/*
 * Loads preferences from a JSON file into the base class's maps and writes them back as a whole.
 * The constructor takes the folder's lock before loading, because loading may move a damaged file
 * and must know whether this run may touch it. Numbers out of range are held as raw text beside
 * the usable values and written back with them. Once saving is switched off it stays off, and
 * Flush returns false from then on.
 */
#include "platform/prefs/FilePrefStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/log/Debug.h"

namespace sv {
namespace fs = std::filesystem;
namespace {

constexpr off_t kMaxStore = off_t(64) << 20;

// Must be called before another system call can overwrite errno.
std::string Reason() { return std::strerror(errno); }

// Reads the whole file; absent text with `missing` set when there is no file, absent text
// with `why` set when there is one that cannot be read. Only a regular file of at most
// kMaxStore bytes is read: a pipe would wait for a writer forever, a device never ends.
std::optional<std::string> ReadAll(const fs::path& path, bool& missing, std::string& why) {
  // Without O_NONBLOCK, opening a pipe would itself wait for a writer, before the type check below
  // is reached.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // Any other error, such as a denied permission, means a file may be there, and Load then stops
    // saving.
    missing = errno == ENOENT;
    why = Reason();
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxStore) {
    why = !S_ISREG(info.st_mode) ? "it is not a regular file"
                                 : "it is larger than " + std::to_string(kMaxStore >> 20) + " MB";
    ::close(fd);
    return std::nullopt;
  }
  std::string text;
  char buffer[1 << 16];
  ssize_t got;
  // The size is checked again because the file can grow after fstat; reading stops within one
  // buffer past the limit.
  while ((got = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() <= size_t(kMaxStore)) {
    text.append(buffer, size_t(got));
  }
  if (got < 0) why = Reason();
  if (text.size() > size_t(kMaxStore)) why = "it grew beyond the size limit while read";
  ::close(fd);
  if (!why.empty()) return std::nullopt;
  return text;
}

// A write may take just part of the text, so each round resumes after the bytes already taken, and
// one interrupted by a signal is repeated. On failure errno is left for Reason.
bool WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    done += size_t(wrote);
  }
  return true;
}

// A stored number the store can hold: ints within int's range, floats finite as floats.
std::optional<PrefValue> Number(const nlohmann::json& value) {
  // Tested first because is_number_integer is also true for unsigned values, and a huge one would
  // turn negative as an int64. 3000000000 is above 2147483647 and gives nothing.
  if (value.is_number_unsigned()) {
    auto n = value.get<std::uint64_t>();
    if (n > std::uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
    return PrefValue(int(n));
  }
  if (value.is_number_integer()) {
    auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
      return std::nullopt;
    }
    return PrefValue(int(n));
  }
  const double d = value.get<double>();
  // Checked before narrowing: 1e39 is finite as a double but too large for a float.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return PrefValue(float(d));
}

}  // namespace

FilePrefStore::FilePrefStore(fs::path dir) : path_(std::move(dir) / "prefs.json") {
  Lock();
  Load();
}

FilePrefStore::~FilePrefStore() {
  // Saved while the lock is still held, so another copy cannot load the old file in between.
  // Closing the descriptor then gives up the lock.
  Flush();
  if (lock_ >= 0) ::close(lock_);
}

fs::path FilePrefStore::DefaultDir() {
  // An empty variable counts as unset. Without HOME either, the folder is relative to the working
  // directory.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "slugvane";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local" / "share" / "slugvane";
}

void FilePrefStore::Lock() {
  std::error_code ec;
  // The error is not checked here: if the folder is absent, opening the lock file below fails and
  // reports it.
  fs::create_directories(path_.parent_path(), ec);
  const fs::path file = path_.parent_path() / "prefs.lock";
  lock_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lock_ < 0) return StopSaving("cannot open the lock " + file.string() + " (" + Reason() + ")");
  // Returns at once instead of waiting for the holder. The lock lasts while the descriptor is
  // open, so it is kept until the destructor.
  if (::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
    StopSaving("another copy of the game is using " + path_.parent_path().string());
  }
}

void FilePrefStore::StopSaving(const std::string& why) {
  saving_ = false;
  SaveFailed(why);
}

void FilePrefStore::Load() {
  bool missing = false;
  std::string why;
  auto text = ReadAll(path_, missing, why);
  if (text) return Parse(*text);
  // No file at all is an ordinary first run: the store is empty and saving stays on.
  if (!missing) StopSaving("cannot read " + path_.string() + " (" + why + "); it is kept as it is");
}

void FilePrefStore::Parse(const std::string& text) {
  // With exceptions turned off, a syntax error comes back as a discarded value.
  auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return MoveAside("it is not a JSON object");
  std::vector<std::pair<std::string, std::string>> damaged;
  for (const auto& [key, value] : json.items()) {
    if (value.is_string()) {
      // Stored directly and not through Set, so that loading does not mark the store as changed.
      values_[key] = value.get<std::string>();
    } else if (!value.is_number()) {
      damaged.emplace_back(key, value.dump());
    } else if (auto number = Number(value)) {
      values_[key] = *number;
    } else {
      unread_[key] = value.dump();
      Debug::LogWarning("preferences: \"" + key + "\" holds " + value.dump() +
                        ", beyond the range of its type; it reads as its default and is kept");
    }
  }
  // Set aside after every readable key is in, so that a stored "<key>.damaged" is not replaced.
  for (const auto& [key, stored] : damaged) {
    // The damaged key itself enters neither map, so the next file written holds its text under the
    // backup name alone.
    const std::string backup = KeepDamaged(key, stored);
    Debug::LogError("preferences: \"" + key + "\" holds " + stored.substr(0, 200) +
                    ", neither a number nor a text; it reads as its default and its text is "
                    "kept under \"" + backup + "\"");
  }
}

void FilePrefStore::MoveAside(const std::string& why) {
  values_.clear();
  unread_.clear();
  // The clock count gives each damaged file its own name, so that the rename does not replace one
  // set aside earlier.
  auto stamp = std::chrono::system_clock::now().time_since_epoch().count();
  fs::path aside = path_;
  aside += ".damaged-" + std::to_string(stamp);
  const std::string damaged = path_.string() + " is damaged (" + why + ")";
  // Without the right to save, the file may be in use by another copy and must not be moved.
  if (!saving_) return Debug::LogError("preferences: " + damaged + "; left as it is");
  std::error_code ec;
  fs::rename(path_, aside, ec);
  // Saving has to stop here, since the next flush would replace the damaged file.
  if (ec) return StopSaving(damaged + " and cannot be moved aside (" + ec.message() + ")");
  Debug::LogError("preferences: " + damaged + "; moved to " + aside.string() +
                  ", starting from defaults");
}

bool FilePrefStore::Flush() {
  if (!saving_) return false;
  if (!changed_) return true;
  // Keys come sorted from both maps, so each insertion lands at the end: linear in the keys.
  nlohmann::json json = nlohmann::json::object();
  auto& object = json.get_ref<nlohmann::json::object_t&>();
  for (const auto& entry : values_) {
    std::visit([&](const auto& v) { object.emplace_hint(object.end(), entry.first, v); },
               entry.second);
  }
  // These texts came from dump, so they parse again, and a number goes back as a number instead of
  // a quoted string.
  for (const auto& [key, text] : unread_) object.emplace(key, nlohmann::json::parse(text));
  if (auto failure = Write(json.dump(2) + '\n')) {
    SaveFailed(*failure);
    return false;
  }
  SaveWorked();
  changed_ = false;
  return true;
}

std::optional<std::string> FilePrefStore::Write(const std::string& text) {
  fs::path temp = path_;
  temp += ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + temp.string() + " (" + Reason() + ")";
  // The data reaches the disk before the rename makes it the store.
  const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  // Taken before close and remove, which can change errno.
  const std::string why = Reason();
  ::close(fd);
  std::error_code ec;
  if (!written) {
    // The store itself is still untouched at this point; just the partial copy goes.
    fs::remove(temp, ec);
    return "cannot write " + temp.string() + " (" + why + ")";
  }
  fs::rename(temp, path_, ec);
  if (ec) return "cannot replace " + path_.string() + " (" + ec.message() + ")";
  // Syncing the folder makes the rename itself last through a power loss. Failure here is not
  // reported, as the new file is already in place.
  const int folder = ::open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  return std::nullopt;
}

}  // namespace sv
