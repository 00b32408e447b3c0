/*
 * Fills the home screen from the saved career. Init, Refresh and OnEnter all go through
 * UpdateItems, which ends in UpdateRedPoint; both return early when there is no career, leaving
 * the widgets as they were. OnEnter then picks the tutorial step and decides whether the video
 * button shows, while OnExit reverses the back and settings objects and tells the tutorials
 * manager that the menu is left.
 */
#include "baseball/shell/MainMenu.h"

#include <string>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/save/SettingData.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

using S = ShellServices;
const sv::Color kLockedGrey(0.5f, 0.5f, 0.5f, 1);

}  // namespace

void MainMenu::Init() {
  ShellMenu::Init();
  UpdateItems();
}

void MainMenu::Refresh() {
  ShellMenu::Refresh();
  UpdateItems();
}

void MainMenu::UpdateItems() {
  MyTeamData* career = S::Career();
  if (!career) return;
  MyLevelDataAndDailyTask& level = career->levelDataAndDailyTask;
  const bool atMax = level.levelNum == GlobeData::MaxLevel;
  if (labelLevel) labelLevel->SetText("lv." + std::to_string(level.levelNum));
  S::Show(maxLevel, atMax);
  if (atMax) {
    S::Show(yellowObj0, false);
    S::Show(yellowObj1, false);
  } else {
    const int done = level.GetTaskNum();
    // Shows as many marks as there are tasks done: with done = 2, indices 0 and 1 show and index 2
    // is hidden.
    for (int i = 0; i < static_cast<int>(levelTask.size()); ++i) S::Show(levelTask[i], i < done);
  }
  S::Show(lockDailyTask, !career->unlockDailyTask);
  if (spriteDailyTask) {
    spriteDailyTask->SetColor(career->unlockDailyTask ? sv::Color::white() : kLockedGrey);
  }
  if (spriteField) spriteField->SetColor(sv::Color::white());
  S::Show(lockField, false);
  // Has to come before UpdateRedPoint, whose daily badge counts from the same task data.
  if (level.ShouldUpdateDailyTask()) level.UpdateDailyTask();
  UpdateRedPoint();
}

void MainMenu::UpdateRedPoint() {
  const MyTeamData* career = S::Career();
  const SettingData* settings = S::Settings();
  if (!career || !settings) return;
  S::Show(redPoint[0], Platform::GetBonusDayCount() != -1);
  // A locked feature counts as 0, so its badge stays hidden whatever the task data holds.
  const int collect = career->unlockDailyTask ? career->levelDataAndDailyTask.GetDailyCollectNum() : 0;
  S::Show(redPoint[1], collect != 0);
  if (collect != 0 && labelRedNum[1]) labelRedNum[1]->SetText(std::to_string(collect));
  S::Show(redPoint[2], career->stadiumData && career->stadiumData->IsReady());
  S::Show(redPoint[3], !settings->moreGames);
}

void MainMenu::OnEnter() {
  ShellMenu::OnEnter();
  S::Show(spriteBack, false);
  S::Show(spriteSetting, true);
  if (levelPress) levelPress->Hide();
  UpdateItems();
  UpdateTutorials();
  if (!adItem) return;
  if (Platform::CanShowVexaAds()) adItem->Show();
  else adItem->gameObject()->SetActive(false);
}

void MainMenu::UpdateTutorials() {
  const MyTeamData* career = S::Career();
  TutorialsManager* tutorials = TutorialsManager::instance.get();
  if (!career || !tutorials) return;
  const MyTutorials& flags = career->tutorialsData;
  // Until firstMain is set no hand is shown here; the first step waits for the end of the bring-in
  // instead.
  if (!flags.firstMain) {
    if (ControlStateController* c = Controller()) {
      sv::Ref<TutorialsManager> hook(tutorials);
      // The hook runs after this method has returned, so it keeps its own Ref to the manager and
      // tests it again when called.
      c->OnBringInComplete.Subscribe(this, [hook](ControlStateController& done) {
        if (hook) hook->SetFirstMain(&done);
      });
    }
    return;
  }
  // The first match wins, so at most one hand is switched on: menu, then daily tasks, then field.
  if ((!flags.firstDraftMain && career->draftNum[1] != 0) ||
      (!flags.firstStatsMain && career->achievementData.GetCollcetNum() != 0)) {
    S::Show(tutorials->handMenu, true);
  } else if (!flags.firstDailyTaskMain && career->unlockDailyTask) {
    S::Show(tutorials->handDaily, true);
  } else if (!flags.firstFieldMain) {
    S::Show(tutorials->handField, true);
  }
}

void MainMenu::OnExit() {
  ShellMenu::OnExit();
  S::Show(spriteBack, true);
  S::Show(spriteSetting, false);
  if (TutorialsManager::instance) TutorialsManager::instance->ExitMain();
  // Drops the hook of UpdateTutorials, so that repeated visits do not pile up subscriptions.
  if (ControlStateController* c = Controller()) c->OnBringInComplete.Clear();
}

void MainMenu::ShowMoreGames() { Platform::ShowMoreGames(); }

const sv::MethodTable& MainMenu::Methods() const {
  static const sv::MethodTable table =
      sv::MethodTable::Of<MainMenu>().Add("ShowMoreGames", &MainMenu::ShowMoreGames);
  return table;
}

}  // namespace baseball
