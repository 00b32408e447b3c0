/*
 * Lets the rules judge the base the fielder touched and requests the matching transition.
 */
#include "baseball/match/BaseWithBallState.h"

namespace baseball {

void BaseWithBallState::Reason() {
  Request(rules().IsPlayOverWhenBallAtBase(driver().iBaseTouchedByFielder)
              ? Transition::ProcessFinish
              : Transition::WatingInfield);
}

}  // namespace baseball
