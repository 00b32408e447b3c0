/*
 * Entry opens one panel, the warm-up hint or the batter's dialog.
 */
#include "baseball/match/ShowBatterInfoState.h"

namespace baseball {

void ShowBatterInfoState::DoBeforeEntering() {
  if (TutorialHalfBegins()) {
    screen().ShowWarmUp();
  } else {
    driver().ShowBatterInfo();
  }
}

}  // namespace baseball
