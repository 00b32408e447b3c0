#include "sports/soccer/ShootAI.h"

#include <string>

#include "hub/ballpump/ChainResult.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "sports/soccer/GoalKeeper.h"
#include "sports/soccer/KickRules.h"

namespace soccer {

sv::Ref<ShootAI> ShootAI::shareAI;

void ShootAI::Awake() {
  Shoot::Awake();
  shareAI = this;
}

void ShootAI::Start() {
  TargetBalls = KickRules::KicksFor(sv::Prefs::GetInt(kLevelKey, 0), TargetBalls);
  ShowKicks();
  Shoot::Start();
}

bool ShootAI::InShootOut() const {
  return sv::SceneManager::GetActiveScene().name() == kShootOutScene;
}

void ShootAI::ShowKicks() {
  if (!InShootOut() && TargetBallsText) TargetBallsText->SetText(std::to_string(TargetBalls));
}

// The user kicks while the computer keeps the goal; the computer's own kick is not built here.
void ShootAI::Update() {
  const bool keeperByComputer =
      GoalKeeperHorizontalFly::share && GoalKeeperHorizontalFly::share->IsAIControl;
  if (keeperByComputer && willBeShootByUser) Shoot::Update();
}

void ShootAI::reset(float x, float z) {
  if (++count > 1) {
    --TargetBalls;
    ShowKicks();
    if (TargetBalls <= 0) {
      hub::ChainResult::ShowFailed();
      SetEnabled(false);
    }
    if (!InShootOut() && TutorialText) TutorialText->SetActive(false);
  }
  Shoot::reset(x, z);
  _isShootByAI = false;
}

}  // namespace soccer
