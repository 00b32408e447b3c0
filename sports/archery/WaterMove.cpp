/*
 * Derives the texture offset from the clock: at speed 10, 25 s gives 2.5; a zero speed is skipped,
 * avoiding a division by zero.
 */
#include "sports/archery/WaterMove.h"

#include "platform/time/Time.h"

namespace archery {

void WaterMove::Update() {
  if (WaterMat && speed != 0) WaterMat->mainTextureOffset = {0, sv::Time::time() / speed};
}

}  // namespace archery
