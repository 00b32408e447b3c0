/*
 * Sets the two sliders from the config in Start, asks the bridge for a native ad on each enable
 * and has it hidden on each disable. A missing config, bridge or UI reference skips the step that
 * needs it.
 */
#include "basketball/arcade/Arcade_BSKSettingController.h"

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace arcade {

void Arcade_BSKSettingController::Start() {
  const Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  if (!config) return;
  // Set without notifying, so showing the stored switches does not fire the sliders' change
  // handlers.
  if (musicBar) musicBar->SetValueWithoutNotify(config->IsBMGOn() ? 1.0f : 0.0f);
  if (audioBar) audioBar->SetValueWithoutNotify(config->IsAudioOn() ? 1.0f : 0.0f);
}

void Arcade_BSKSettingController::OnEnable() {
  Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get();
  if (bridge && rect) {
    bridge->ShowNativeAds(static_cast<int>(rect->sizeDelta().x), rect->anchoredPosition().y);
  }
}

void Arcade_BSKSettingController::OnDisable() {
  if (Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get()) {
    bridge->HideNativeAds();
  }
}

}  // namespace arcade
