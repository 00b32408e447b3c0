/*
 * Requests a display mode and logs the available ones at start, then on a key press deletes the
 * listed test keys from the preferences.
 */
#include "devscenes/reset.h"

#include <string>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace devscenes {

void reset::Start() {
  sv::Screen::SetResolution(1280, 720, true, 120);
  std::string modes;
  for (const sv::Resolution& mode : sv::Screen::resolutions()) {
    // The separator is added only once the text holds something, so the list has no leading comma.
    modes += (modes.empty() ? "" : ", ") + mode.ToString();
  }
  sv::Debug::Log("reset: resolutions [" + modes + "]");
}

void reset::Update() {
  if (!sv::Input::GetKeyDown(sv::KeyCode::A)) return;
  for (std::string_view key : kTestKeys) sv::Prefs::DeleteKey(std::string(key));
  sv::Debug::Log("reset: the probes' stored values are cleared");
}

}  // namespace devscenes
