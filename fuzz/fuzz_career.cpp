// The save record codec on the career text: any text is read or refused with a
// SaveFormatError, and a record that was read writes a text that reads back to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/RecordCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using baseball::RecordCodec;
  const std::string text(reinterpret_cast<const char*>(data), size);
  baseball::MyTeamData career;
  try {
    RecordCodec::FromText(text, career);
  } catch (const baseball::SaveFormatError&) {
    return 0;
  }
  const std::string written = RecordCodec::ToText(career);
  baseball::MyTeamData again;
  RecordCodec::FromText(written, again);
  if (RecordCodec::ToText(again) != written) std::abort();
  return 0;
}
