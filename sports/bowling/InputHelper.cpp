/*
 * Hands on the platform's touches and key presses, cutting the touches to the first when
 * multi-touch is off. `touchCount` counts the cut list, so it agrees with `touches`.
 */
#include "sports/bowling/InputHelper.h"

#include <string>

#include "platform/log/Debug.h"

namespace bowling {

std::optional<sv::Touch> InputHelper::touch;
bool InputHelper::multiTouch_ = true;

std::vector<sv::Touch> InputHelper::touches() {
  const std::vector<sv::Touch>& all = sv::Input::touches();
  // The size test also keeps `front()` from being called on an empty list.
  if (multiTouch_ || all.size() <= 1) return all;
  return {all.front()};
}

int InputHelper::touchCount() { return static_cast<int>(touches().size()); }

bool InputHelper::GetKeyDown(sv::KeyCode code) { return sv::Input::GetKeyDown(code); }

bool InputHelper::GetKeyDown(std::string_view name) {
  const sv::KeyCode code = sv::KeyFromName(name);
  if (code == sv::KeyCode::None) {
    sv::Debug::LogWarning("InputHelper: no key named \"" + std::string(name) + "\"");
    return false;
  }
  return GetKeyDown(code);
}

}  // namespace bowling
