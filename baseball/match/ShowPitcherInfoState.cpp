/*
 * Chooses between the tutorial's strike hint and the normal pitcher dialog, and requests no
 * transition itself.
 */
#include "baseball/match/ShowPitcherInfoState.h"

namespace baseball {

void ShowPitcherInfoState::DoBeforeEntering() {
  if (TutorialHalfBegins()) {
    screen().ShowStrikeOpponent();
  } else {
    driver().ShowPitcherInfo();
  }
}

}  // namespace baseball
