/*
 * Passes web addresses to the system browser through SDL, after checking the scheme and that a
 * real video driver is running.
 */
#include "platform/services/Browser.h"

#include <SDL.h>

#include <string_view>

#include "platform/log/Debug.h"

namespace sv {
namespace {

bool RealWindow() {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return !name.empty() && name != "offscreen" && name != "dummy";
}

}  // namespace

bool Browser::Openable(const std::string& url) {
  // Searching backwards from position 0 can match only at the start, which makes this a
  // case-sensitive prefix test.
  return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
}

bool Browser::Open(const std::string& url) {
  if (!Openable(url)) {
    Debug::LogWarning("Not a web address, not opened: " + url);
    return false;
  }
  Debug::Log("Opening " + url);
  // Without a real window this is false even for a valid address, which has been logged by then.
  return RealWindow() && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace sv
