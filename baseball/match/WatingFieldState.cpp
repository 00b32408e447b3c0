/*
 * Sends the fielders back into play after a base touch, then polls the driver's flag for the next
 * touch.
 */
#include "baseball/match/WatingFieldState.h"

namespace baseball {

void WatingFieldState::DoBeforeEntering() {
  field().RestartFieldersWhenBallAtBase(driver().iBaseTouchedByFielder,
                                        driver().iFieldingPlayerWithBall);
}

void WatingFieldState::Reason() {
  if (!driver().bFielderTouchingBaseWithBall) return;
  // The flag is consumed before the request, so this touch cannot be taken for a new one later.
  driver().bFielderTouchingBaseWithBall = false;
  Request(Transition::HitInfield);
}

}  // namespace baseball
