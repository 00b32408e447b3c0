/*
 * Opens the dialogs of the career shell as fresh copies under the pop-up root. An opener names a
 * component class, a source, a sound and a set-up step, and Open then plays, copies, places, sets
 * up and shows in that order. Placing includes raising the copy's panels above those of the
 * dialogs already open. The team manager and daily bonus openers may refuse and let the host show
 * a message instead. EndOfGameAction picks where the box score's continue leads, from the career,
 * the level and the match type.
 */
#include <algorithm>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/tables/PlayerData.h"
#include "baseball/foundation/ui/AdjustPositionX.h"
#include "baseball/screen/DialogEndOfGame.h"
#include "baseball/shell/DialogAutoLoading.h"
#include "baseball/shell/DialogDailyBonus.h"
#include "baseball/shell/DialogDailyTask.h"
#include "baseball/shell/DialogDraftSpin.h"
#include "baseball/shell/DialogExitGame.h"
#include "baseball/shell/DialogField.h"
#include "baseball/shell/DialogFieldLevel.h"
#include "baseball/shell/DialogGetPlayer.h"
#include "baseball/shell/DialogLose.h"
#include "baseball/shell/DialogPlayerInfo.h"
#include "baseball/shell/DialogRequest.h"
#include "baseball/shell/DialogRules.h"
#include "baseball/shell/DialogSeasonRank.h"
#include "baseball/shell/DialogSetting.h"
#include "baseball/shell/DialogSwapPlayer.h"
#include "baseball/shell/DialogTeamManager.h"
#include "baseball/shell/DialogVideoReward.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/ui2d/UIPanel.h"

namespace baseball {

// Wraps the template in a maker and joins the other overload. The maker holds tmpl by reference,
// which lasts because it is used up before this call returns. Both overloads are defined in this
// source file, so an opener for a new dialog class belongs here; elsewhere it would not link.
template <class D>
void ShellManager::Open(const sv::Template& tmpl, std::optional<SoundIds> sound,
                        const std::function<void(D&)>& setup) {
  Open<D>([&tmpl](sv::Transform* root) { return sv::Templates::Instantiate(tmpl.name, root); },
          sound, setup);
}

// The sound comes first and is heard even when the maker is empty or returns null. Set-up runs
// before Show, so the dialog appears already filled. It also runs inside this call and at most
// once, which is why openers may capture their arguments by reference and move callbacks out of
// them.
template <class D>
void ShellManager::Open(const DialogMaker& make, std::optional<SoundIds> sound,
                        const std::function<void(D&)>& setup) {
  if (sound) ShellServices::PlaySound(*sound);
  sv::GameObject* copy = make ? make(popupsRoot ? popupsRoot->transform() : nullptr) : nullptr;
  if (!copy) return;
  InitPopupObj(*copy, popupsRoot.get());
  D* dialog = copy->GetComponent<D>();
  if (!dialog) {
    sv::Debug::LogWarning("ShellManager: " + copy->name() + " has no " + std::string(D::kClassName));
    return;
  }
  setup(*dialog);
  dialog->Show();
}

void ShellManager::OpenPending(std::string_view dialogClass, std::optional<SoundIds> sound) {
  if (sound) ShellServices::PlaySound(*sound);
  sv::Debug::LogWarning("ShellManager: " + std::string(dialogClass) + " is not in this build yet");
}

// The parent is set first, since raising looks at the root's children; local position and rotation
// are reset afterwards. A dialog with AdjustPositionX is fitted by it instead of being put back to
// unit scale. Without a root the object keeps its parent and its depths.
void ShellManager::InitPopupObj(sv::GameObject& obj, sv::GameObject* root) {
  sv::Transform* t = obj.transform();
  if (root) {
    t->SetParent(root->transform(), false);
    RaiseAboveOpenDialogs(obj, *root);
  }
  t->SetLocalPosition(sv::Vector3::zero());
  t->SetLocalRotation(sv::Quaternion::identity());
  if (auto* adjust = obj.GetComponent<AdjustPositionX>()) {
    adjust->Adjust();
  } else {
    t->SetLocalScale(sv::Vector3::one());
  }
}

// Dialogs stack: a new one draws, and takes the touches, above every one already open. Its
// inner panels (a clipped list, a strip) move up with it, so they stay above its frame.
void ShellManager::RaiseAboveOpenDialogs(sv::GameObject& obj, const sv::GameObject& root) {
  auto* panel = obj.GetComponent<sv::UIPanel>();
  // Depth is measured from the dialog's own panel; without one nothing is raised.
  if (!panel) return;
  int depth = panel->depth();
  for (const sv::Transform* open : root.transform()->children()) {
    // The new dialog is already a child of the root. Counting its own panels would lift it for no
    // reason: a panel at 10 with an inner one at 11 would go up by 2.
    if (open->gameObject() == &obj) continue;
    for (const sv::UIPanel* other : open->gameObject()->GetComponentsInChildren<sv::UIPanel>(true)) {
      depth = std::max(depth, other->depth() + 1);
    }
  }
  // With the new panel at 10, its inner one at 11 and an open dialog reaching 12, depth becomes 13
  // and the raise 3, giving 13 and 14. An open dialog reaching only 5 gives a raise of 0. The
  // raise is never negative, because depth starts at the panel's own value.
  const int raise = depth - panel->depth();
  if (raise == 0) return;
  for (sv::UIPanel* inner : obj.GetComponentsInChildren<sv::UIPanel>(true)) {
    inner->SetDepth(inner->depth() + raise);
  }
}

void ShellManager::ShowDialogExitGame() {
  Open<DialogExitGame>(dialogExitGame, SoundIds::ButtonClick, [](DialogExitGame& d) { d.Setup(); });
}

void ShellManager::ShowDialogLose() {
  Open<DialogLose>(dialogLose, std::nullopt, [](DialogLose& d) { d.Setup(); });
}

void ShellManager::ShowDialogRequest(RequestType type, std::function<void()> yes,
                                     std::function<void()> no) {
  Open<DialogRequest>(dialogRequest, SoundIds::ButtonClick,
                      [&](DialogRequest& d) { d.Setup(type, std::move(yes), std::move(no)); });
}

// Shares its class with ShowDialogRequest but copies another template, which must therefore carry
// a DialogRequest too.
void ShellManager::ShowDialogRate(RequestType type, std::function<void()> yes,
                                  std::function<void()> no) {
  Open<DialogRequest>(dialogRate, std::nullopt,
                      [&](DialogRequest& d) { d.Setup(type, std::move(yes), std::move(no)); });
}

void ShellManager::ShowAutoLoading(std::function<void()> action, std::function<void()> cancel) {
  Open<DialogAutoLoading>(dialogAutoLoading, SoundIds::ButtonClick, [&](DialogAutoLoading& d) {
    d.Setup(std::move(action), std::move(cancel));
  });
}

void ShellManager::ShowDialogVideoReward(bool isChips) {
  Open<DialogVideoReward>(dialogVideoReward, std::nullopt,
                          [isChips](DialogVideoReward& d) { d.Setup(isChips); });
}

void ShellManager::ShowDialogSetting() {
  Open<DialogSetting>(dialogSetting, SoundIds::ButtonClick, [](DialogSetting& d) { d.Setup(); });
}

void ShellManager::ShowDialogRules() {
  Open<DialogRules>(dialogRules, SoundIds::ButtonClick, [](DialogRules& d) { d.Setup(); });
}

void ShellManager::ShowDialogSeasonRank() {
  Open<DialogSeasonRank>(dialogSeasonRank, SoundIds::ButtonClick, [](DialogSeasonRank& d) { d.Set(); });
}

void ShellManager::ShowDialogTeamMananger() {
  const MyTeamData* career = ShellServices::Career();
  // At the top level the host's message replaces the dialog and no click is played. Without a
  // career the test is passed over and the dialog opens.
  if (career && career->levelDataAndDailyTask.levelNum == GlobeData::MaxLevel) {
    Platform::showMaxLevel();
    return;
  }
  Open<DialogTeamManager>(dialogTeamManager, SoundIds::ButtonClick,
                          [](DialogTeamManager& d) { d.Setup(); });
}

void ShellManager::ShowDialogDailyTask() {
  Open<DialogDailyTask>(dialogDailyTask, SoundIds::ButtonClick, [](DialogDailyTask& d) { d.Setup(); });
}

void ShellManager::ShowDialogDailyBonus() {
  // Played here so that the click is heard when the dialog is refused as well; Open then gets no
  // sound, or it would play twice.
  ShellServices::PlaySound(SoundIds::ButtonClick);
  if (Platform::GetServerTime() == -1) {
    Platform::showNotDaily();
    return;
  }
  Open<DialogDailyBonus>(dialogDailyBonus, std::nullopt, [](DialogDailyBonus& d) { d.Setup(); });
}

void ShellManager::ShowField() {
  Open<DialogField>(dialogField, SoundIds::ButtonClick, [](DialogField& d) { d.Setup(); });
}

void ShellManager::ShowDialogFieldLevel() {
  Open<DialogFieldLevel>(dialogFieldLevel, SoundIds::ButtonClick,
                         [](DialogFieldLevel& d) { d.Setup(); });
}

void ShellManager::ShowDialogDraftSpin(int packId) {
  Open<DialogDraftSpin>(dialogDraftSpin, SoundIds::DraftProceed,
                        [packId](DialogDraftSpin& d) { d.Set(packId); });
}

void ShellManager::ShowDialogGetPlayer(const PlayerData& player, ERosterPositionType type) {
  Open<DialogGetPlayer>(dialogGetPlayer, SoundIds::GetNewPlayer,
                        [&](DialogGetPlayer& d) { d.Set(player, type); });
}

void ShellManager::ShowPlayerInfo(int playerID) {
  Open<DialogPlayerInfo>(dialogPlayerInfo, SoundIds::ButtonClick,
                         [playerID](DialogPlayerInfo& d) { d.Setup(playerID); });
}

void ShellManager::ShowDialogSwapPlayer(int playerID, std::function<void(int, int)> swapped) {
  Open<DialogSwapPlayer>(dialogSwapPlayer, SoundIds::ButtonClick, [&](DialogSwapPlayer& d) {
    d.Set(playerID, std::move(swapped));
  });
}

void ShellManager::ShowEndOfGame(const std::array<std::string, 9>& texts) {
  sv::Debug::Log("ShellManager: end of game: " + texts[0]);
  // EndOfGameAction is evaluated during set-up, so the destination is fixed by the state at
  // opening, not when continue is pressed.
  Open<DialogEndOfGame>(dialogEndOfGame, SoundIds::ButtonClick, [&](DialogEndOfGame& d) {
    d.Setup(texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7],
            texts[8], EndOfGameAction());
  });
}

std::function<void()> ShellManager::EndOfGameAction() {
  // The action outlives this call, so it holds a Ref and tests it when run.
  sv::Ref<ShellManager> self(this);
  auto call = [self](void (ShellManager::*handler)()) -> std::function<void()> {
    return [self, handler] {
      if (self) (self.get()->*handler)();
    };
  };
  const MyTeamData* career = ShellServices::Career();
  // A waiting match result wins over a level-up, and a level-up over the match type: after a cup
  // game with both due, the result menu opens.
  if (career && career->matchResult) return call(&ShellManager::ResultPressed);
  if (AppManager::instance && AppManager::instance->ShouldLevelUp()) {
    return call(&ShellManager::SetLevelUp);
  }
  switch (static_cast<int>(gameMatchType_)) {
    case static_cast<int>(EMatchType::QuickGame): return call(&ShellManager::KickPressed);
    case static_cast<int>(EMatchType::LeagueGame): return call(&ShellManager::SeasonPressed);
    // The parameter type of call selects the CupPressed without arguments.
    case static_cast<int>(EMatchType::CupGame): return call(&ShellManager::CupPressed);
    default:
      sv::Debug::LogWarning("ShellManager: unknown match type " +
                            std::to_string(static_cast<int>(gameMatchType_)) +
                            " after a game; the main menu opens");
      return call(&ShellManager::SetMain);
  }
}

}  // namespace baseball
