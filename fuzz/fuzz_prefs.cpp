// The preference store file: any file loads (or is moved aside), and what loads is written
// back and read again unchanged.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/log/Debug.h"
#include "platform/prefs/FilePrefStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::Debug::SetLevel("off");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Memory-backed where the machine has it: the store syncs every write to the disk.
  static const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                              : fs::temp_directory_path()) /
                              ("sv-fuzz-prefs-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  std::map<std::string, sv::PrefValue> loaded;
  {
    sv::FilePrefStore store(dir);
    loaded = store.Values();
    store.Set("fuzz.written", 1);  // a change, so the flush writes
    if (!store.Flush()) std::abort();
  }
  sv::FilePrefStore again(dir);
  loaded["fuzz.written"] = 1;
  if (again.Values() != loaded) std::abort();
  sv::Debug::ClearLines();
  return 0;
}
