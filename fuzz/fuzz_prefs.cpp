// The preference store file: any file loads (or is moved aside), and what loads is written
// back and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "fuzz/StoreFolder.h"
#include "platform/log/Debug.h"
#include "platform/prefs/FilePrefStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::Debug::SetLevel("off");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path dir = StoreFolder("prefs", reinterpret_cast<const char*>(data), size);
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
