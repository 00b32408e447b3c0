/*
 * Plays a timed game along a row of fixed spots. BallShoot counts each throw and moves the spot
 * index; when the ball scores or misses, OnGoal or OnFail places the player at the current spot or
 * ends the game.
 */
#include "basketball/suite/modes/ThreePointController.h"

#include <algorithm>

namespace suite {

void ThreePointController::Start() {
  SingleModelController::Start();
  Begin(GameModel::TIME, 75, 0, 25);
}

void ThreePointController::StartGame() {
  SingleModelController::StartGame();
  SetLeftTime(_gameTime);
  _pointIndex = 0;
  _ballShoot = 0;
  _ballClear = false;
  _player.Reset();
  SpotAt(CurrentSpot());
  LevelStart("3pointgame_0");
  Play();
}

const ShootPoint& ThreePointController::CurrentSpot() const {
  static const ShootPoint kCentre{0, 6.4f};
  if (_shootPoints.empty()) return kCentre;
  // After the last throw the index is 5, which is held to the final entry, 4.
  return _shootPoints[std::min<size_t>(static_cast<size_t>(_pointIndex), _shootPoints.size() - 1)];
}

void ThreePointController::BallShoot() {
  // The 5th throw moves the index to 1 and restarts the count; the 25th makes it 5, which sets
  // `_ballClear` before that ball lands.
  if (++_ballShoot == kShotsPerSpot) {
    ++_pointIndex;
    _ballShoot = 0;
  }
  if (_pointIndex >= kSpots) _ballClear = true;
}

void ThreePointController::OnGoal(GoalType type) {
  SingleModelController::OnGoal(type);
  EndOr(_isTimeOut || _ballClear, [this] { SpotAt(CurrentSpot()); });
}

void ThreePointController::OnFail() {
  EndOr(_isTimeOut || _ballClear, [this] { SpotAt(CurrentSpot()); });
}

void ThreePointController::TimeOutDoSomething() {
  _isTimeOut = true;
  GameOver();
}

void ThreePointController::Relive(int extra) {
  Revived();
  SetLeftTime(extra);
  SpotAt(CurrentSpot());
  Play();
}

void ThreePointController::GameOver() { FinishGame("3pointgame_0", "3Point"); }

}  // namespace suite
