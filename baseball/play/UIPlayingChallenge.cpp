/*
 * Writes the batting challenge's figures onto the screen and limits how often the swing button
 * gets through. Fouls and fair hits part ways in ShowResult: a foul shows an overlay that a
 * delayed call hides again, a fair hit makes a pop-up. The swing button shares one countdown,
 * hitTime, with Update, which runs it down frame by frame.
 */
#include "baseball/play/UIPlayingChallenge.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/play/DialogChallenge.h"
#include "baseball/play/DialogChallengeText.h"
#include "baseball/play/HitChallenge.h"
#include "baseball/screen/DialogParts.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"

namespace baseball {

void UIPlayingChallenge::Update() {
  if (hitTime > 0) hitTime -= sv::Time::deltaTime();
}

void UIPlayingChallenge::InitRecord(int score) {
  if (dialogChallenge) SetLabel(dialogChallenge->labelRecordUp, std::to_string(score));
}

// A time below zero is shown as 0.00, so a last step past the end never puts a minus sign on the
// panel; 3.456 reads 3.46.
void UIPlayingChallenge::UpdateChallenge(float fTime) {
  if (!dialogChallenge) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::max(0.0f, fTime));
  SetLabel(dialogChallenge->labelTime, text);
}

void UIPlayingChallenge::UpdateScore(int score) {
  if (dialogChallenge) SetLabel(dialogChallenge->labelScore, std::to_string(score));
}

void UIPlayingChallenge::ShowResult(bool isFoul, float dis, int addScore, int hitStreakNum,
                                    bool isHomeRun) {
  if (!isFoul) {
    // The cast drops the fraction: 350.9 feet are shown as 350.
    ShowDialogChallengeText(static_cast<int>(dis * HitChallenge::kFeetPerUnit), addScore,
                            hitStreakNum, isHomeRun);
    return;
  }
  SetShown(FoulPanel, true);
  // The method is named by a string, which has to match its entry in Methods(); renaming one means
  // renaming the other.
  Invoke("HideFoulPanel", kOverlayShown);
}

void UIPlayingChallenge::ShowDialogChallengeText(int ft, int addScore, int hitStreakNum,
                                                 bool isHomeRun) {
  // Without a template, or when it returns null, the result passes with no pop-up.
  if (sv::GameObject* obj = dialogChallengeText ? dialogChallengeText(textRoot.get()) : nullptr) {
    obj->transform()->SetLocalPosition(sv::Vector3::zero());
    if (auto* caption = obj->GetComponent<DialogChallengeText>()) {
      // Setup comes before Show so that the pop-up has its figures when it appears; the callback
      // dismisses the entry it is given.
      caption->Setup(ft, addScore, hitStreakNum, isHomeRun,
                     [](ControlStateController& entry) { entry.Dismiss(); });
      caption->Show();
    }
  }
}

void UIPlayingChallenge::ShowEndOfChallenge(int score, bool newRecord) {
  if (!dialogChallenge) return;
  DialogChallenge& d = *dialogChallenge;
  SetLabel(d.labelScoreInEnd, std::to_string(score));
  if (newRecord) {
    if (d.labelRecordNum) d.labelRecordNum->gameObject()->SetActive(false);
    // The bar's BEST is the new record from now on.
    SetLabel(d.labelRecordUp, std::to_string(score));
  } else {
    if (d.labelNewRecord) d.labelNewRecord->gameObject()->SetActive(false);
    // The stored record is read only when it was not beaten, and counts as 0 while no team data is
    // loaded.
    const AppManager* app = AppManager::instance.get();
    const int record = app && app->StoreManager && app->StoreManager->myTeamData
                           ? app->StoreManager->myTeamData->ChallengeRecrod
                           : 0;
    SetLabel(d.labelRecordNum, std::to_string(record));
  }
  // Integer division: a score of 57 shows a reward of 5, and one below 10 shows 0. This only
  // writes the label.
  SetLabel(d.labelRewardNum, std::to_string(score / 10));
}

void UIPlayingChallenge::HideFoulPanel() { SetShown(FoulPanel, false); }

void UIPlayingChallenge::HitOnChallenge() {
  // A press passes only while hitTime is below zero, as it is at the start (-1). The lock is set
  // before Hit runs, and also when there is no challenge to hit.
  if (hitTime >= 0) return;
  hitTime = 1;
  if (HitChallenge::instance) HitChallenge::instance->Hit();
}

const sv::MethodTable& UIPlayingChallenge::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<UIPlayingChallenge>()
          .Add("HideFoulPanel", &UIPlayingChallenge::HideFoulPanel)
          .Add("HitOnChallenge", &UIPlayingChallenge::HitOnChallenge);
  return table;
}

}  // namespace baseball
