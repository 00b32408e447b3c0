// The arcade game's JSON tables: any text gives the rows it holds, each row read or skipped
// with a line, as both the stage and the ball table.
#include <cstdint>
#include <string>

#include "basketball/arcade/ArcadeTables.h"
#include "platform/log/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::Debug::SetLevel("off");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  arcade::ArcadeTables::ParseStages(text);
  arcade::ArcadeTables::ParseBalls(text);
  sv::Debug::ClearLines();
  return 0;
}
