/*
 * Checks button 0 three separate times each frame, so one frame can log more than one line, and
 * the held line repeats for as long as the button stays down.
 */
#include "devscenes/ControlTest.h"

#include "platform/input/Input.h"
#include "platform/log/Debug.h"

namespace devscenes {

void ControlTest::Update() {
  if (sv::Input::GetMouseButtonDown(0)) sv::Debug::Log("<color=red>Mouse Button Down 111111</color>");
  if (sv::Input::GetMouseButton(0)) sv::Debug::Log("<color=green>Mouse Button Down 222222</color>");
  if (sv::Input::GetMouseButtonUp(0)) sv::Debug::Log("<color=yellow>Mouse Button Down 333333</color>");
}

}  // namespace devscenes
