/*
 * Walks a new player through the shell by switching the overlay, hands and panels on and off, and
 * records in the career what has been seen. The main and season tutorials advance the same
 * counter, id, so what a call shows depends on the steps run before it. Flags go through Done,
 * which records nothing without a career.
 */
#include "baseball/shell/TutorialsManager.h"

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"

namespace baseball {
namespace {

using S = ShellServices;

// Sets a career tutorial flag once and saves; nothing when it is set already.
void Done(bool MyTutorials::*flag) {
  // The pointer to member lets one helper serve each flag. A flag that is already true returns
  // before Save, so repeating a step costs no write.
  MyTeamData* career = S::Career();
  if (!career || career->tutorialsData.*flag) return;
  career->tutorialsData.*flag = true;
  S::Save();
}

}  // namespace

void TutorialsManager::SetFirstMain(ControlStateController*) {
  // The old value of id picks the panel: 0, 1 and 2 show those panels, and the call that finds 3
  // falls through to set the flag. The overlay is raised at step 0 only, as it stays up between
  // panels.
  const int step = id++;
  if (step < static_cast<int>(firstMain.size())) {
    if (step == 0) S::Show(bg, true);
    S::Show(firstMain[step], true);
    return;
  }
  Done(&MyTutorials::firstMain);
  if (AppManager::instance) AppManager::instance->isTutorials = true;
}

void TutorialsManager::NextMainPanel() {
  for (const auto& panel : firstMain) S::Show(panel, false);
  SetFirstMain(nullptr);
  const MyTeamData* career = S::Career();
  // Read after the step, because the step may have just set the flag. Starting from id 0, the
  // third press runs step 3 and drops the overlay, while the first two keep it behind the next
  // panel.
  if (career && career->tutorialsData.firstMain) S::Show(bg, false);
}

void TutorialsManager::ExitMain() {
  for (const auto* hand : {&handMenu, &handDraft, &handStats, &handDaily, &handField}) {
    S::Show(*hand, false);
  }
  S::Show(firstMain[0], false);
}

void TutorialsManager::SetFirstDraft(ControlStateController*) {
  S::Show(bg, true);
  S::Show(draftItem, true);
  Done(&MyTutorials::firstDraftMain);
}

void TutorialsManager::DraftAction() {
  if (!AppManager::instance || !AppManager::instance->StorageManager) return;
  // The purchase answers through a callback, so a Ref is captured and tested before use instead of
  // a bare this.
  sv::Ref<TutorialsManager> self(this);
  AppManager::instance->StorageManager->PurchaseDraft(2, [self](bool success) {
    if (self) self->DraftFinished(success);
  });
}

void TutorialsManager::DraftFinished(bool success) {
  if (!success) return;
  S::Show(bg, false);
  S::Show(draftItem, false);
  if (ShellManager::instance && ShellManager::instance->storeDraftMenu) {
    ShellManager::instance->storeDraftMenu->Refresh();
  }
}

void TutorialsManager::SetHeatWrap(ControlStateController*) {
  S::Show(bg, true);
  S::Show(heatWarpItem, true);
}

void TutorialsManager::SetFirstHeatWarp() {
  S::Show(heatWarpItem, false);
  S::Show(bg, false);
  Done(&MyTutorials::firstHeatWrapReady);
}

void TutorialsManager::SetSeason(ControlStateController*) {
  // From id 0 this shows panel 0 over the overlay, panel 1 without it, panel 2 over it again,
  // panel 3 in its place, then panel 4 without it. Case 2 leaves panel 1 alone; SetHandFalse
  // clears it. Values above 4 land in default again, where Done no longer saves.
  switch (id++) {
    case 0:
      S::Show(bg, true);
      S::Show(firstSeason[0], true);
      break;
    case 1:
      S::Show(bg, false);
      S::Show(firstSeason[0], false);
      S::Show(firstSeason[1], true);
      break;
    case 2:
      S::Show(bg, true);
      S::Show(firstSeason[2], true);
      break;
    case 3:
      S::Show(firstSeason[2], false);
      S::Show(firstSeason[3], true);
      break;
    default:
      S::Show(bg, false);
      S::Show(firstSeason[3], false);
      S::Show(firstSeason[4], true);
      Done(&MyTutorials::firstSeasonPlay);
      break;
  }
}

void TutorialsManager::SetFirstStats() { Done(&MyTutorials::firstStatsMain); }

void TutorialsManager::SetFirstFeild() {
  const MyTeamData* career = S::Career();
  if (!career || career->tutorialsData.firstFieldMain) return;
  S::Show(handField, false);
  Done(&MyTutorials::firstFieldMain);
}

void TutorialsManager::SetFirstDailyTask() {
  const MyTeamData* career = S::Career();
  if (!career || career->tutorialsData.firstDailyTaskMain) return;
  S::Show(handDaily, false);
  Done(&MyTutorials::firstDailyTaskMain);
}

void TutorialsManager::SetSeasonKick(ControlStateController*) {
  S::Show(bg, true);
  S::Show(seasonItem, true);
}

void TutorialsManager::SetFirstSeasonKick() { Done(&MyTutorials::firstSeasonKick); }

void TutorialsManager::SetCupKick(ControlStateController*) { S::Show(handCup, true); }

void TutorialsManager::SetFirstCup() { Done(&MyTutorials::firstCupKick); }

void TutorialsManager::SetChallengeKick(ControlStateController*) { S::Show(handChallenge, true); }

void TutorialsManager::ExitKick() {
  const MyTeamData* career = S::Career();
  // An unfinished main tutorial still needs the overlay, so it comes down here only when that flag
  // is set.
  if (career && career->tutorialsData.firstMain) S::Show(bg, false);
  for (const auto* part : {&firstMain[1], &seasonItem, &handCup, &handChallenge}) {
    S::Show(*part, false);
  }
}

void TutorialsManager::SetHandFalse() {
  for (const auto* hand :
       {&handMenu, &handDraft, &handStats, &handDaily, &handField, &handCup, &handChallenge}) {
    S::Show(*hand, false);
  }
  // Panels 1 and 4 are the season steps shown without the overlay, and they are cleared together
  // with the hands.
  S::Show(firstSeason[1], false);
  S::Show(firstSeason[4], false);
}

const sv::MethodTable& TutorialsManager::Methods() const {
  using T = TutorialsManager;
  static const sv::MethodTable table = sv::MethodTable::Of<T>()
                                           .Add("SetFirstMain", &T::SetFirstMainStep)
                                           .Add("NextMainPanel", &T::NextMainPanel)
                                           .Add("SetSeason", &T::SetSeasonStep)
                                           .Add("DraftAction", &T::DraftAction)
                                           .Add("SetFirstHeatWarp", &T::SetFirstHeatWarp)
                                           .Add("SetHandFalse", &T::SetHandFalse);
  return table;
}

}  // namespace baseball
