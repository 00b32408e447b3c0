/*
 * Checks the key once a frame, so holding it down logs once.
 */
#include "devscenes/Playerpreg.h"

#include "platform/input/Input.h"
#include "platform/log/Debug.h"

namespace devscenes {

void Playerpreg::Update() {
  if (sv::Input::GetKeyDown(key)) sv::Debug::Log("abc");
}

}  // namespace devscenes
