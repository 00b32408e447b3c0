/*
 * Closes a finished game by updating its own player statistics first, then adding them to the
 * career, and leaves the box score to a delayed callback.
 */
#include "baseball/match/ShowEndOfGameState.h"

#include "baseball/match/GameControl.h"
#include "baseball/match/game/GameManager.h"

namespace baseball {

void ShowEndOfGameState::DoBeforeEntering() {
  driver().isFinish = true;
  Game().UpdateEndOfGamePlayerStatsForGivenGame();
  GameManager::UpdateAllUserTeamAndPlayerStatsForLocalUser(Game());
  match.control->SetTransition(kDelay, [this] { driver().ShowEndOfGame(); });
}

}  // namespace baseball
