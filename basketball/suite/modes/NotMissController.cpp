/*
 * Runs a single-player round that picks a random spot after a goal, a miss or a relive. A miss
 * goes through UseBall, and EndOr receives the result together with the callback that picks the
 * next spot.
 */
#include "basketball/suite/modes/NotMissController.h"

namespace suite {

void NotMissController::Start() {
  SingleModelController::Start();
  Begin(GameModel::COUNT, 100, 0, 0);
}

void NotMissController::StartGame() {
  SingleModelController::StartGame();
  SetLeftBall(_ballCount);
  _player.Reset();
  RandomSpot();
  LevelStart("notmiss_0");
  Play();
}

void NotMissController::OnGoal(GoalType type) {
  SingleModelController::OnGoal(type);
  RandomSpot();
}

void NotMissController::OnFail() {
  EndOr(UseBall(), [this] { RandomSpot(); });
}

void NotMissController::TimeOutDoSomething() {
  // Set before the relive is offered.
  _isTimeOut = true;
  OfferRelive();
}

void NotMissController::Relive(int extra) {
  Revived();
  SetLeftBall(extra);
  RandomSpot();
  Play();
}

void NotMissController::GameOver() { FinishGame("notmiss_0", "NotMiss"); }

}  // namespace suite
