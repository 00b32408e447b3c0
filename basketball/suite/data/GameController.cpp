/*
 * Holds the shared match state that shooters ask about before a shot. The latest controller to
 * wake becomes the shared one, and LetsShoot reads its flags.
 */
#include "basketball/suite/data/GameController.h"

#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace suite {

sv::Ref<GameController> GameController::share;
sv::Event<bool> GameController::EventGameStart;

void GameController::Awake() { share = this; }

void GameController::ResetHoopBonusCondition() { _hoopBonusCond = sv::Random::Range(3, 6); }

void GameController::Pause() {
  _isPause = true;
  // Stops game time as well as shooting; OnlinePause sets the flag alone and leaves time running.
  sv::Time::SetTimeScale(0);
}

void GameController::Resume() {
  _isPause = false;
  // Returns to the controller's own time scale, which need not be 1.
  sv::Time::SetTimeScale(_timeScale);
}

bool GameController::LetsShoot() {
  const GameController* controller = share.get();
  // A court without a controller has no match to wait for, so shots are allowed there.
  return !controller || (!controller->_isTimeOut && !controller->_isPause);
}

const sv::MethodTable& GameController::Methods() const {
  using M = GameController;
  // These names are the strings the methods can be called by, so renaming a method must leave its
  // string alone.
  static const sv::MethodTable table = sv::MethodTable::Of<M>()
                                           .Add("StartGame", &M::StartGame)
                                           .Add("GameOver", &M::GameOver)
                                           .Add("Pause", &M::Pause)
                                           .Add("Resume", &M::Resume);
  return table;
}

}  // namespace suite
