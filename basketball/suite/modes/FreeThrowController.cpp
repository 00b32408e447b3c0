/*
 * Runs a single-player round in which the ball goes back to one fixed spot after a goal, a miss or
 * a relive. OnFail hands UseBall's result to EndOr with the re-spotting as a callback.
 */
#include "basketball/suite/modes/FreeThrowController.h"

namespace suite {

void FreeThrowController::Start() {
  SingleModelController::Start();
  Begin(GameModel::COUNT, 75, 25, 0);
}

void FreeThrowController::StartGame() {
  SingleModelController::StartGame();
  SetLeftBall(_ballCount);
  _player.Reset();
  SpotAt(_fixPoint);
  LevelStart("freethrow_0");
  Play();
}

void FreeThrowController::OnGoal(GoalType type) {
  SingleModelController::OnGoal(type);
  SpotAt(_fixPoint);
}

void FreeThrowController::OnFail() {
  EndOr(UseBall(), [this] { SpotAt(_fixPoint); });
}

void FreeThrowController::TimeOutDoSomething() { OfferRelive(); }

void FreeThrowController::Relive(int extra) {
  Revived();
  SetLeftBall(extra);
  SpotAt(_fixPoint);
  Play();
}

void FreeThrowController::GameOver() { FinishGame("freethrow_0", "FreeThrow"); }

}  // namespace suite
