#include "baseball/field/PlayBoard.h"

namespace baseball {

void PlayBoard::ResetPlay() {
  bBallFieldedOrCaught = false;
  bBallErrored = false;
  bFielderTouchingBaseWithBall = false;
  iBaseTouchedByFielder = -1;
  iFieldingPlayerWithBall = -1;
  isHitAndRun = false;
}

}  // namespace baseball
