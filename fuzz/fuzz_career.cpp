// The save record codec on the career's three records ("MyTeamData", "GameDataList",
// "SettingData"; the first byte picks one, the rest is its text): any text is read or refused
// with a SaveFormatError, and a record that was read writes a text that reads back to the same
// text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "baseball/foundation/save/GameDataList.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/save/SettingData.h"

namespace {

template <class Record>
void RoundTrip(const std::string& text) {
  using baseball::RecordCodec;
  Record record;
  try {
    RecordCodec::FromText(text, record);
  } catch (const baseball::SaveFormatError&) {
    return;
  }
  const std::string written = RecordCodec::ToText(record);
  Record again;
  RecordCodec::FromText(written, again);
  if (RecordCodec::ToText(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: RoundTrip<baseball::MyTeamData>(text); break;
    case 1: RoundTrip<baseball::GameDataList>(text); break;
    default: RoundTrip<baseball::SettingData>(text); break;
  }
  return 0;
}
