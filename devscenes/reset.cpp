#include "devscenes/reset.h"

#include <string>

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"

namespace devscenes {

void reset::Start() {
  sv::Debug::Log("reset: screen " + std::to_string(sv::Screen::width()) + " x " +
                 std::to_string(sv::Screen::height()));
}

void reset::Update() {
  if (!sv::Input::GetKeyDown(sv::KeyCode::A)) return;
  for (std::string_view key : kTestKeys) sv::Prefs::DeleteKey(std::string(key));
  sv::Debug::Log("reset: the probes' stored values are cleared");
}

}  // namespace devscenes
