/*
 * Dresses the score scene in the stored theme, fills in the statistics and waits to return to the
 * menu. Start adjusts the main camera if there is one, then builds the theme once for both lane
 * and ball. Update watches the back key and the back button.
 */
#include "sports/bowling/ScoreSceneManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "sports/bowling/BowlingGameController.h"
#include "sports/bowling/CameraAdjust.h"
#include "sports/bowling/GamePreference.h"
#include "sports/bowling/LaneDressing.h"
#include "sports/bowling/SceneTextureBuilder.h"
#include "sports/bowling/InputHelper.h"

namespace bowling {

void ScoreSceneManager::Awake() { InputHelper::SetMultiTouchEnabled(false); }

void ScoreSceneManager::Start() {
  if (sv::Camera* camera = sv::Camera::main()) CameraAdjust::adjustCameraPosition(*camera);
  const int sceneId = GamePreference::getSceneId();
  const auto texture = SceneTextureBuilder::getSceneTexture(sceneId);
  LaneDressing::Dress(*texture, sceneId, background.get());
  LaneDressing::DressBall(ball.get(), *texture, sceneId);
  StatisticsRows::Fill(statisticValues);
}

void ScoreSceneManager::Update() {
  bool leave = InputHelper::GetKeyDown(sv::KeyCode::Escape);
  if (!leave && backButton && InputHelper::touchCount() > 0) {
    // Only the first touch counts, and only as it begins, so a finger already held down when it
    // reaches the button doesn't leave the scene.
    const sv::Touch touch = InputHelper::touches().front();
    const auto corners = backButton->WorldCorners();
    const auto button = sv::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    leave = touch.phase == sv::TouchPhase::Began && button.Contains(touch.position);
  }
  if (leave) sv::SceneManager::LoadScene(BowlingGameController::kMenuScene);
}

}  // namespace bowling
