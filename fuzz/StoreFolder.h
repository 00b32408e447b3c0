#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// The data folder of a fuzz target's preference store, emptied, holding `text` as its
// prefs.json. Memory-backed where the machine has it: the store syncs every write to the disk.
inline std::filesystem::path StoreFolder(const std::string& target, const char* text, size_t size) {
  namespace fs = std::filesystem;
  static const fs::path dir = (fs::is_directory("/dev/shm") ? fs::path("/dev/shm")
                                                              : fs::temp_directory_path()) /
                              ("sv-fuzz-" + target + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "prefs.json", std::ios::binary)
      .write(text, static_cast<std::streamsize>(size));
  return dir;
}
