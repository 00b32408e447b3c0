/*
 * Runs a level from spawn to result. Start spawns the course and the ball, which then reports
 * through ShotTaken, LevelFailed and LevelComplete. The status kept in GolfGameManager is the
 * gate: spawning sets Playing, the first result replaces it, and a later result is ignored.
 */
#include "sports/golf/GolfLevelManagers.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/prefs/Prefs.h"
#include "sports/golf/GolfBallControl.h"
#include "sports/golf/GolfCameraFollow.h"
#include "sports/golf/GolfGameManager.h"
#include "sports/golf/GolfRules.h"
#include "sports/golf/GolfSingleton.h"
#include "sports/golf/GolfUIManager.h"

namespace golf {
namespace {

// Without a game manager this is None, so neither result is accepted.
GolfGameStatus Status() {
  return GolfGameManager::singleton ? GolfGameManager::singleton->gameStatus
                                    : GolfGameStatus::None;
}

void SetStatus(GolfGameStatus status) {
  if (GolfGameManager::singleton) GolfGameManager::singleton->gameStatus = status;
}

void ShowShots(int shots) {
  if (GolfUIManager::instance) GolfUIManager::instance->ShotText(shots);
}

}  // namespace

sv::Ref<GolfLevelManagers> GolfLevelManagers::instance;

void GolfLevelManagers::Awake() {
  GolfSingleton::Take(instance, *this);
}

void GolfLevelManagers::OnDestroy() {
  GolfSingleton::Release(instance, *this);
}

void GolfLevelManagers::Start() { SpawnLevel(0); }

void GolfLevelManagers::SpawnLevel(int) {
  if (levelDatas.empty()) return;
  if (course_) Destroy(course_.get());
  if (ball_) {
    Destroy(ball_.get());
    GolfBallControl::instance = nullptr;  // the new ball takes over at once
  }
  // The check for an empty list above makes the clamped index valid: with five levels a stored 7
  // plays index 4.
  levelShown_ = GolfRules::ClampLevel(sv::Prefs::GetInt(kLevelKey), static_cast<int>(levelDatas.size()));
  const GolfLevelData& level = levelDatas[static_cast<size_t>(levelShown_)];
  course_ = sv::Templates::Instantiate(level.levelTemplate);
  shotCount = level.shotCount;
  ShowShots(shotCount);
  SetStatus(GolfGameStatus::Playing);
  ball_ = sv::Templates::Instantiate(ballTemplate.name, ballSpawnPos, sv::Quaternion::identity());
  if (!ball_) return;
  // The marker that gates input is the new ball's, not the one going with the old ball.
  sv::Transform* marker = ball_->transform()->Find(kMarker);
  AreaAffactor = marker ? marker->gameObject() : nullptr;
  if (GolfCameraFollow::instance) GolfCameraFollow::instance->SetTarget(ball_->transform());
}

void GolfLevelManagers::ShotTaken() {
  if (shotCount <= 0) return;
  shotCount -= 1;
  ShowShots(shotCount);
  // A ball holed with the last shot gets here after LevelComplete, because its Update waits until
  // it has sunk; the status is no longer Playing by then, so the win stands.
  if (shotCount == 0) LevelFailed();
}

void GolfLevelManagers::LevelFailed() {
  if (Status() != GolfGameStatus::Playing) return;
  SetStatus(GolfGameStatus::Failed);
  if (GolfUIManager::instance) GolfUIManager::instance->GameResult();
}

void GolfLevelManagers::LevelComplete() {
  if (Status() != GolfGameStatus::Playing) return;
  // Status() gives Playing only when the singleton is set, so it can be dereferenced here.
  GolfGameManager& game = *GolfGameManager::singleton;
  const int count = static_cast<int>(levelDatas.size());
  // With five levels 4 becomes 5, and 5 goes back to 0.
  game.currentLevelIndex = game.currentLevelIndex < count ? game.currentLevelIndex + 1 : 0;
  SetStatus(GolfGameStatus::Complete);
  if (GolfUIManager::instance) GolfUIManager::instance->GameResult();
}

}  // namespace golf
