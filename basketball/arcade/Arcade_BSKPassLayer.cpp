/*
 * Fills the card from the running stage and pays its reward in the same OnEnable, so payment is
 * tied to the card being enabled. Without a stage nothing is filled or paid, yet the panel still
 * slides in.
 */
#include "basketball/arcade/Arcade_BSKPassLayer.h"

#include <string>

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/LayerKit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace arcade {

void Arcade_BSKPassLayer::OnEnable() {
  Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get();
  if (stage) {
    // Taken once, so the coins shown and paid are one number.
    const int reward = stage->GetPassReward();
    if (scoreText) scoreText->SetText(std::to_string(stage->GetScore()));
    if (rewardText) rewardText->SetText(std::to_string(reward));
    if (targetText) targetText->SetText(std::to_string(stage->GetNextTarget()));
    if (Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get()) config->AddCoin(reward);
  }
  if (bg) LayerKit::SlideIn(*bg);
}

void Arcade_BSKPassLayer::OnDisable() {
  if (bg) LayerKit::Park(*bg, kParkedY);
}

}  // namespace arcade
