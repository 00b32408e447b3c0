// The input script parser: any text parses or names its bad line, and a parsed script never
// holds an event beyond the time limits.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = sv::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!script) {
    if (error.find("input script line ") != 0) std::abort();
    return 0;
  }
  const double limit = sv::InputScript::kMaxTime + sv::InputScript::kMaxSwipe + 1;
  if (!(script->endTime() >= 0 && script->endTime() <= limit)) std::abort();
  return 0;
}
