/*
 * Runs a game limited by a ball count: StartGame() hands out the balls, and each shot spends one,
 * then either ends the game or moves to a new random spot.
 */
#include "basketball/suite/modes/ArcadeController.h"

namespace suite {

void ArcadeController::Start() {
  SingleModelController::Start();
  Begin(GameModel::COUNT, 0, 0, 0);
}

void ArcadeController::StartGame() {
  SingleModelController::StartGame();
  SetLeftBall(_ballCount);
  _player.Reset();
  RandomSpot();
  LevelStart("arcade_0");
  Play();
}

void ArcadeController::OnGoal(GoalType type) {
  UseBall();
  SingleModelController::OnGoal(type);
  // Reads the count again after the base class has handled the goal, instead of using UseBall()'s
  // result.
  EndOr(LeftBall() <= 0, [this] { RandomSpot(); });
}

void ArcadeController::OnFail() {
  EndOr(UseBall(), [this] { RandomSpot(); });
}

void ArcadeController::TimeOutDoSomething() {
  _isTimeOut = true;
  GameOver();
}

void ArcadeController::Relive(int extra) {
  Revived();
  SetLeftBall(extra);
  RandomSpot();
  Play();
}

void ArcadeController::GameOver() { FinishGame("arcade_0", "Arcade"); }

}  // namespace suite
