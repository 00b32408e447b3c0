/*
 * Drives the shoot-out as a loop of delayed calls. Start subscribes to the finished-shot event and
 * begins a match; NextTurn prepares the pitch and, for the computer's kick, schedules DoShootAI.
 * The end of the shot comes back through EventShootFinish, which records it in `_match` and
 * schedules the next NextTurn, until a finished match leads to Finalize. The other soccer objects
 * are reached through their `share` references, each tested before use.
 */
#include "sports/soccer/SimpleMatchLogic.h"

#include <string>

#include "hub/ballpump/ChainResult.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Text.h"
#include "sports/soccer/CameraManager.h"
#include "sports/soccer/GoalDetermine.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/GoalKeeperHorizontalFly.h"
#include "sports/soccer/GoalKeeperLevel.h"
#include "sports/soccer/RunAfter.h"
#include "sports/soccer/ShootAI.h"
#include "sports/soccer/SlowMotion.h"
#include "sports/soccer/SwitchCamera.h"
#include "sports/soccer/Wall.h"

namespace soccer {

sv::Ref<SimpleMatchLogic> SimpleMatchLogic::share;

void SimpleMatchLogic::Start() {
  _curveLevel = _curveLevels[0];
  _difficultyShootLevel = _difficultyShootLevels[0];
  GoalDetermine::EventFinishShoot.Subscribe(
      this, [this](bool isGoal, Area area) { EventShootFinish(isGoal, area); });
  if (GoalKeeperLevel::share) GoalKeeperLevel::share->setLevel(0);
  OnChange_ShootAILevel(0);
  OnClick_RestartGame();
}

void SimpleMatchLogic::OnDestroy() { GoalDetermine::EventFinishShoot.Unsubscribe(this); }

void SimpleMatchLogic::OnClick_RestartGame() {
  _match = ShootOutMatch(maxTurn);
  ShowScore();
  if (panelResult) panelResult->SetActive(false);
  // Drops calls still waiting from the match before; a leftover NextTurn or computer kick would
  // otherwise fire in the middle of the new one. It must come before NextTurn, which may schedule
  // again.
  RunAfter::removeTasks(*this);
  NextTurn();
}

void SimpleMatchLogic::EventShootFinish(bool isGoal, Area) {
  // A shot reported after the last kick changes neither the score nor the result.
  if (_match.Finished()) return;
  // Read before Record, because recording the kick can change whose turn it is.
  const bool playerKicked = _match.PlayerKicks();
  _match.Record(isGoal);
  sv::Debug::Log(std::string(playerKicked ? "Player" : "Computer") + " kick " +
                 (isGoal ? "scores" : "misses") + ": " + std::to_string(_match.GoalsMe()) +
                 " - " + std::to_string(_match.GoalsAI()));
  ShowScore();
  RunAfter::runAfter(*this, [this] { NextTurn(); }, kTurnDelay);
}

void SimpleMatchLogic::ShowScore() {
  if (textCountGoalMe) textCountGoalMe->SetText(std::to_string(_match.GoalsMe()));
  if (textCountGoalAI) textCountGoalAI->SetText(std::to_string(_match.GoalsAI()));
}

void SimpleMatchLogic::NextTurn() {
  if (_match.Finished()) {
    Finalize();
    return;
  }
  if (textCountTurn) textCountTurn->SetText(std::to_string(_match.Turn()));
  // The pitch is reset before the roles are handed out, and the computer's kick is scheduled last.
  // After a player's kick the computer therefore shoots two delays later, 2 + 2 = 4 seconds.
  Reset();
  const bool playerKicks = _match.PlayerKicks();
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->SetIsAIControl(playerKicks);
  if (SwitchCamera::share) SwitchCamera::share->SetIsFront(playerKicks);
  if (ShootAI::shareAI) ShootAI::shareAI->willBeShootByUser = playerKicks;
  if (!playerKicks) RunAfter::runAfter(*this, [this] { DoShootAI(); }, kTurnDelay);
}

// Puts the pitch back for the kick that `_match` says is next. The ball goes first, because the
// wall is then set up against the ball's new position.
void SimpleMatchLogic::Reset() {
  if (ShootAI* kicker = ShootAI::shareAI.get()) {
    if (_match.PlayerKicks()) {
      kicker->reset();
    } else {
      // For its own kick the computer's ball is placed at the X and Z that the kicker supplies.
      kicker->reset(kicker->BallPositionX(), kicker->BallPositionZ());
    }
    if (Wall::share) {
      Wall::share->SetIsWall(_match.WallStands());
      if (_match.WallStands()) Wall::share->setWall(kicker->transform()->position());
    }
  }
  if (GoalKeeperHorizontalFly::share) GoalKeeperHorizontalFly::share->reset();
  if (GoalKeeper::share) GoalKeeper::share->reset();
  if (GoalDetermine::share) GoalDetermine::share->reset();
  if (CameraManager::share) CameraManager::share->reset();
  if (SlowMotion::share) SlowMotion::share->reset();
}

void SimpleMatchLogic::DoShootAI() {
  if (ShootAI::shareAI) {
    ShootAI::shareAI->shoot(ShootAI::Direction::Both, _curveLevel, _difficultyShootLevel);
  }
}

void SimpleMatchLogic::Finalize() {
  if (textResult) textResult->SetText(_match.ResultText());
  if (panelResult) panelResult->SetActive(true);
  if (ShootAI::shareAI) ShootAI::shareAI->SetEnabled(false);
  if (_match.PlayerWon()) {
    hub::ChainResult::ShowWon();
  } else {
    hub::ChainResult::ShowFailed();
  }
}

void SimpleMatchLogic::OnChange_ShootAILevel(float level) {
  // Spreads a level from 0 to 1 over the four table entries and cuts off the fraction: 0.5 gives
  // 1.5 and so entry 1, and entry 3 is reached only at level 1. A level outside that range must
  // not be passed, as the result indexes both tables.
  const int i = static_cast<int>(sv::Mathf::Lerp(0, 3, level));
  if (textLevelShootAI) textLevelShootAI->SetText(std::to_string(i));
  _curveLevel = _curveLevels[i];
  _difficultyShootLevel = _difficultyShootLevels[i];
}

const sv::MethodTable& SimpleMatchLogic::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<SimpleMatchLogic>()
          .Add("NextTurn", &SimpleMatchLogic::NextTurn)
          .Add("DoShootAI", &SimpleMatchLogic::DoShootAI)
          .Add("OnClick_RestartGame", &SimpleMatchLogic::OnClick_RestartGame);
  return table;
}

}  // namespace soccer
