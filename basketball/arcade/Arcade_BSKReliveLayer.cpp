/*
 * Runs the relive offer as a timed choice while the game's time is held. OnEnable resets the bar
 * and starts the slide, whose completion sets countDown; from then on Update drains the bar, and
 * its end leads to GameOver, as the close button does. The relive button only sends a video
 * request and does not close the layer itself.
 */
#include "basketball/arcade/Arcade_BSKReliveLayer.h"

#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/arcade/LayerKit.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace arcade {

void Arcade_BSKReliveLayer::OnEnable() {
  LayerKit::PauseGame();
  countDown = false;
  currentTime = 0;
  if (progressBar) progressBar->SetFillAmount(1);
  if (!bg) return;
  // Routed through the layer, so a layer gone before the slide ends starts no bar.
  sv::Ref<Arcade_BSKReliveLayer> self = this;
  slide_ = LayerKit::SlideIn(*bg).SetTarget(*this).OnComplete([self] {
    if (self) self->countDown = true;
  });
}

void Arcade_BSKReliveLayer::OnDisable() {
  // Ended before the panel is parked, so a slide still under way does not move it again.
  slide_.Kill();
  LayerKit::ResumeGame();
  if (bg) LayerKit::Park(*bg, kParkedY);
}

void Arcade_BSKReliveLayer::Update() {
  if (!countDown) return;
  if (currentTime >= delayTime) {
    currentTime = 0;
    GameOver();
    return;
  }
  // Unscaled, since scaled time stands still during the pause; 2.5 s of 10 leave the bar at 0.75.
  currentTime += sv::Time::unscaledDeltaTime();
  if (progressBar) progressBar->SetFillAmount(1 - currentTime / delayTime);
}

void Arcade_BSKReliveLayer::ReliveBtnCallback() {
  LayerKit::Click();
  Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get();
  Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get();
  if (bridge) bridge->ShowVideo(Arcade_GameSDKManager::kVideoRelive, stage ? stage->reliveTime : 0);
}

void Arcade_BSKReliveLayer::CloseBtnCallback() {
  LayerKit::Click();
  GameOver();
}

void Arcade_BSKReliveLayer::GameOver() {
  // Hiding first runs OnDisable, so time is resumed before the stage handles its GameOver.
  gameObject()->SetActive(false);
  if (Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get()) stage->GameOver();
}

const sv::MethodTable& Arcade_BSKReliveLayer::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<Arcade_BSKReliveLayer>()
          .Add("ReliveBtnCallback", &Arcade_BSKReliveLayer::ReliveBtnCallback)
          .Add("CloseBtnCallback", &Arcade_BSKReliveLayer::CloseBtnCallback)
          .Add("GameOver", &Arcade_BSKReliveLayer::GameOver);
  return table;
}

}  // namespace arcade
