/*
 * Plays a timed game in which each goal or miss moves the player to a random spot until the time
 * is up.
 */
#include "basketball/suite/modes/TimeAttackController.h"

namespace suite {

void TimeAttackController::Start() {
  SingleModelController::Start();
  Begin(GameModel::TIME, 75, 0, 25);
}

void TimeAttackController::StartGame() {
  SingleModelController::StartGame();
  SetLeftTime(_gameTime);
  _player.Reset();
  RandomSpot();
  LevelStart("timeattack_0");
  Play();
}

void TimeAttackController::OnGoal(GoalType type) {
  SingleModelController::OnGoal(type);
  // The flag is already set when the clock ran out during this shot; Clock then leaves the ending
  // to this call.
  EndOr(_isTimeOut, [this] { RandomSpot(); });
}

void TimeAttackController::OnFail() {
  EndOr(_isTimeOut, [this] { RandomSpot(); });
}

void TimeAttackController::TimeOutDoSomething() {
  _isTimeOut = true;
  GameOver();
}

void TimeAttackController::Relive(int extra) {
  Revived();
  SetLeftTime(extra);
  RandomSpot();
  Play();
}

void TimeAttackController::GameOver() { FinishGame("timeattack_0", "TimeAttack"); }

}  // namespace suite
