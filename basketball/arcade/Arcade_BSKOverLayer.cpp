/*
 * Fills a result card from the running stage and the stored config whenever the card is enabled,
 * holding the game's time until it is disabled. The panel slides in on enable and is parked at
 * kParkedY on disable, ready for the next showing. The double-up button asks the SDK bridge for a
 * rewarded video, or opens a message dialog when there is none; the payout is not handled here.
 */
#include "basketball/arcade/Arcade_BSKOverLayer.h"

#include <string>

#include "basketball/arcade/Arcade_BSKGameConfig.h"
#include "basketball/arcade/Arcade_BSKGameController.h"
#include "basketball/arcade/Arcade_GameSDKManager.h"
#include "basketball/arcade/Arcade_MessageDialog.h"
#include "basketball/arcade/LayerKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace arcade {
namespace {

void Show(const sv::Ref<sv::Text>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

bool HasVideo() {
  Arcade_GameSDKManager* bridge = Arcade_GameSDKManager::s_instance.get();
  return bridge && bridge->hasVideo;
}

}  // namespace

void Arcade_BSKOverLayer::OnEnable() {
  LayerKit::PauseGame();
  if (doubleBtn) doubleBtn->SetInteractable(HasVideo());
  Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get();
  Arcade_BSKGameConfig* config = Arcade_BSKGameConfig::s_Instance.get();
  if (stage && config) {
    // An equal score counts as a record too: 12 against a stored 12 lights the badge.
    const bool record = stage->GetScore() >= config->GetBestScore();
    if (recoredImage) recoredImage->SetActive(record);
    // Stored ahead of the bestText line below, which reads the best back from the config.
    if (record) config->SetBestScore(stage->GetScore());
    Show(scoreText, stage->GetScore());
    Show(bestText, config->GetBestScore());
    Show(stageText, stage->GetStage());
    Show(totalText, stage->GetShootTotal());
    Show(fieldGoalText, stage->GetFieldGoalCount());
    Show(cleanShotsText, stage->GetCleanShotsCount());
    Show(percentText, stage->GetGoalPercent());
    Show(rewarText, stage->GetTotalReward());
  }
  if (bg) LayerKit::SlideIn(*bg);
}

void Arcade_BSKOverLayer::OnDisable() {
  LayerKit::ResumeGame();
  if (bg) LayerKit::Park(*bg, kParkedY);
}

void Arcade_BSKOverLayer::DoubleUpBtnCallback() {
  LayerKit::Click();
  if (!HasVideo()) {
    ShowMessage();
    return;
  }
  // Locked before the request, so a second tap on the same showing sends no second one; OnEnable
  // decides afresh.
  if (doubleBtn) doubleBtn->SetInteractable(false);
  Arcade_BSKGameController* stage = Arcade_BSKGameController::data.get();
  // HasVideo returned true, so s_instance is set here and needs no further check.
  Arcade_GameSDKManager::s_instance->ShowVideo(Arcade_GameSDKManager::kVideoDoubleUp,
                                                stage ? stage->GetTotalReward() : 0);
}

void Arcade_BSKOverLayer::ShowMessage() {
  sv::GameObject* made = sv::Templates::Instantiate(messageDialog.name, transform());
  auto* dialog = made ? made->GetComponent<Arcade_MessageDialog>() : nullptr;
  if (!dialog) return;
  made->transform()->SetLocalScale({1, 1, 1});
  made->transform()->SetLocalPosition({0, 0, 0});
  dialog->SetContent(kNoVideo);
  sv::RectTransform::Of(*made).SetSizeDelta(
      {static_cast<float>(sv::Screen::width()), static_cast<float>(sv::Screen::height())});
}

const sv::MethodTable& Arcade_BSKOverLayer::Methods() const {
  // Built once, on the first call, and shared by all instances.
  static const sv::MethodTable table =
      sv::MethodTable::Of<Arcade_BSKOverLayer>()
          .Add("DoubleUpBtnCallback", &Arcade_BSKOverLayer::DoubleUpBtnCallback)
          .Add("ShowMessage", &Arcade_BSKOverLayer::ShowMessage);
  return table;
}

}  // namespace arcade
