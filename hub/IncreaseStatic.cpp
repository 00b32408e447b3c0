/*
 * Advances the current canvas's nextNow on every enable, and does nothing when no canvas is set.
 */
#include "hub/IncreaseStatic.h"

#include "hub/MainCanvasScript.h"

namespace hub {

void IncreaseStatic::OnEnable() {
  if (MainCanvasScript* canvas = MainCanvasScript::instance.get()) canvas->nextNow += 1;
}

}  // namespace hub
