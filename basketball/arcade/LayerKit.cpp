/*
 * Small static helpers for panels over a stage: they play the click, place or slide a panel, and
 * stop or restart game time.
 */
#include "basketball/arcade/LayerKit.h"

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKSoundController.h"
#include "platform/time/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace arcade {
namespace {

constexpr float kSlideSeconds = 0.5f;

}  // namespace

void LayerKit::Click() {
  if (Arcade_BSKSoundController* sound = Arcade_BSKSoundController::data.get()) sound->playButton();
}

sv::Tween LayerKit::SlideIn(sv::RectTransform& panel) {
  return sv::Tweens::LocalMove(*panel.transform(), {0, 0, 0}, kSlideSeconds)
      .SetEase(sv::Ease::InOutBack)
      .SetUnscaledTime();
}

void LayerKit::Park(sv::RectTransform& panel, float y) { panel.transform()->SetLocalPosition({0, y, 0}); }

void LayerKit::PauseGame() { sv::Time::SetTimeScale(0); }

void LayerKit::ResumeGame() {
  // Without a config the game resumes at normal speed, 1.
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  sv::Time::SetTimeScale(config ? config->gameTimeScale : 1);
}

}  // namespace arcade
