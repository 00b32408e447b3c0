// The basketball suite's outside text: the host's messages (numbers, the friends' JSON) and a
// stored cool-down start. Any text is read or refused with a line, never trusted.
#include <cstdint>
#include <ctime>
#include <string>

#include "basketball/suite/data/CDManager.h"
#include "basketball/suite/data/GameSDKManager.h"
#include "platform/log/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sv::Debug::SetLevel("off");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::time_t when = 0;
  suite::CDManager::ParseLocal(text, when);
  suite::GameSDKManager sdk;
  sdk.facebookRankList = {{"1", "Ann", 3, ""}};
  sdk.OnMessageFacebookGetUserInfo(text);
  sdk.OnMessageFacebookGetScore(text);
  sdk.OnMessageVideoRelive(text);
  sv::Debug::ClearLines();
  return 0;
}
