/*
 * Delays the new-player card, then fills it and plays its entrance. Set stores the player and
 * slot, hides the controller's object and starts a countdown that Update runs down; Reveal ends
 * it. Close can end the wait early through the same Reveal, and waiting_ holds a value only while
 * the card is still due.
 */
#include "baseball/shell/DialogGetPlayer.h"

#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui2d/UITweener.h"

namespace baseball {

void DialogGetPlayer::Set(const PlayerData& playerData, ERosterPositionType type) {
  player_ = playerData;
  type_ = type;
  if (controller) controller->gameObject()->SetActive(false);
  waiting_ = kDelay;
}

void DialogGetPlayer::Update() {
  if (!waiting_) return;
  *waiting_ -= sv::Time::deltaTime();
  // With frames of 0.4 s the second runs 0.6, 0.2, -0.2, so the card appears on the third frame.
  if (*waiting_ > 0) return;
  Reveal();
}

void DialogGetPlayer::Reveal() {
  // Cleared first, so neither a later Update nor Close reveals the card again.
  waiting_.reset();
  if (controller) controller->gameObject()->SetActive(true);
  DelaySet(player_, type_);
  if (!controller) return;
  for (sv::UITweener* tween : sv::UITweener::Collect(*controller->gameObject(), false)) {
    // Only the entrance group restarts; tweens of other groups under the same object are left
    // alone.
    if (tween->tweenGroup != controller->bringInTweenGroup) continue;
    tween->PlayForward();
    tween->ResetToBeginning();
  }
}

void DialogGetPlayer::DelaySet(const PlayerData& playerData, ERosterPositionType type) {
  block.Fill(playerData, PlayerRatingBlock::Captions::Roster);
  if (!placedPosition) return;
  const bool placed = type != ERosterPositionType::Inactive;
  placedPosition->gameObject()->SetActive(placed);
  if (placed) placedPosition->SetText("Player placed at " + Utils::Abbr(type));
}

void DialogGetPlayer::Close() {
  if (waiting_) Reveal();
  UIDialog::Close();
}

void DialogGetPlayer::OKAction() {
  Close();
  if (AppManager::instance && AppManager::instance->ShouldLevelUp() && ShellManager::instance) {
    ShellManager::instance->SetLevelUp();
  }
  ShellServices::PlaySound(SoundIds::ButtonBack);
}

const sv::MethodTable& DialogGetPlayer::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<DialogGetPlayer>().Add("OKAction", &DialogGetPlayer::OKAction);
  return table;
}

}  // namespace baseball
