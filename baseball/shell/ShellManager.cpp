/*
 * Runs the shell's menus: it picks the first one, prepares the rest and carries the player from
 * one to the next. Init chooses by match result, level-up and the requested menu, and later
 * changes go through SetActiveMenu, which closes the old menu, opens the new one and swaps the
 * header strips. The manager also answers the back key and acts as the gate that refuses clicks
 * coming too fast. Awake has to claim the single instance first, since OnEnable and OnDisable do
 * nothing for any other copy.
 */
#include "baseball/shell/ShellManager.h"

#include <algorithm>

#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/root/BackKeyManager.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellHeader.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TopMenu.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"
#include "platform/time/Time.h"

namespace baseball {
namespace {

// The allMenu positions the lowest quality tier never builds (its team and statistics menus,
// which that tier refuses to open).
constexpr std::array<size_t, 9> kWorstSkips = {4, 8, 9, 10, 11, 14, 15, 16, 17};
// Frame times summed in floating point can fall a hair short of a whole delay.
constexpr float kClickSlack = 1e-4f;

bool AtWorst() { return QualityManager::CurrentQuality() == Quality::Worst; }

}  // namespace

void ShellManager::Awake() {
  // A second manager destroys its own object and leaves the first in charge. The instance checks
  // in OnEnable, OnDisable and OnDestroy keep such a copy from touching the shared hooks.
  if (instance && instance.get() != this) {
    sv::Object::Destroy(gameObject());
    return;
  }
  instance = this;
  lastClickTime = -1;
  MinumumClickDelay = 1.0f;
}

void ShellManager::OnEnable() {
  if (instance.get() != this) return;
  BackKeyManager::Init();
  BackKeyManager& backKey = *BackKeyManager::Instance();
  sv::Ref<ShellManager> self(this);
  // The callback holds a reference and tests it before use, so a key press after the manager is
  // gone does nothing. Passing this as the key lets OnDisable remove exactly this subscription.
  backKey.menuBack.Subscribe(this, [self] {
    if (self) self->BackPressed();
  });
  backKey.SetClickGate(this);
  ShellBridge::Attach(*this, *this);
}

void ShellManager::OnDisable() {
  if (instance.get() != this) return;
  if (BackKeyManager* backKey = BackKeyManager::Instance()) {
    backKey->menuBack.Unsubscribe(this);
    backKey->SetClickGate(nullptr);
  }
  ShellBridge::Detach(*this);
}

void ShellManager::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void ShellManager::Update() {
  if (GlobeData::isFirst) FirstStartHandOff();
}

// Update calls this each frame while isFirst is set. Nothing happens until the time left runs out;
// then the flag is cleared, so the rest runs once. Init holds back the feature view during a first
// start because it is shown here.
void ShellManager::FirstStartHandOff() {
  if (Platform::GetTimeLeft() > 0) return;
  GlobeData::isFirst = false;
  Platform::HideFakeLoading();
  Platform::ShowFullScreenSmall();
  ShowFeatureView();
  Platform::cancleAllNotification();
}

void ShellManager::Init() {
  ShellMenu* first = nullptr;
  InitActiveMenu(first);
  // The first menu is left out of this pass, because InitMenu ends by dismissing the menu it
  // prepared.
  MenuInit(first);
  // Set before OnEnter and ShowFeatureView, since the latter decides by the active menu.
  activeMenu = first;
  if (first) {
    if (ControlStateController* c = first->Controller()) {
      if (first == levelUpMenu.get()) c->BringIn();
      else c->BringInImmediate();
    }
    first->OnEnter();
  }
  if (!GlobeData::isFirst) ShowFeatureView();
  if (AppManager::instance) AppManager::instance->isTutorials = false;
}

// A waiting match result comes before a level-up, and both come before the requested menu. In
// those two cases isGame is left as it is, so the lose dialog is put off, not lost.
void ShellManager::InitActiveMenu(ShellMenu*& first) {
  ShellServices::PlaySound(SoundIds::BgmMenu);
  const MyTeamData* career = ShellServices::Career();
  AppManager* app = AppManager::instance.get();
  if (career && career->matchResult) {
    first = resultMenu.get();
  } else if (app && app->ShouldLevelUp()) {
    first = levelUpMenu.get();
  } else {
    // The lose dialog follows a match only: always after a loss, 3 times in 10 after a win.
    if (app && app->isGame) {
      app->isGame = false;
      if (app->isLose) {
        app->isLose = false;
        ShowDialogLose();
      } else if (sv::Random::Range(0, 10) <= 2) {
        ShowDialogLose();
      }
    }
    const std::array<ShellMenu*, 4> byNext = {mainMenu.get(), kickMenu.get(), seasonMenu.get(),
                                              cupMenu.get()};
    // 0 is the main menu, 1 kick, 2 season and 3 cup. Any other number logs a warning and opens
    // the main menu.
    const int next = GlobeData::nextMenu;
    if (next < 0 || next >= static_cast<int>(byNext.size())) {
      sv::Debug::LogWarning("ShellManager: unknown first menu " + std::to_string(next) +
                            "; the main menu opens");
    }
    first = next >= 0 && next < static_cast<int>(byNext.size()) ? byNext[next] : mainMenu.get();
  }
  if (first != mainMenu.get()) {
    SecondaryMenuOn = false;
    if (slidingController) slidingController->DismissImmediate();
  }
  // The request counts once: the next Init opens the main menu unless a new value is set.
  GlobeData::nextMenu = 0;
}

void ShellManager::MenuInit(const ShellMenu* first) {
  const bool worst = AtWorst();
  for (size_t i = 0; i < allMenu.size(); ++i) {
    ShellMenu* menu = allMenu[i].get();
    if (menu && menu == first) continue;
    // The skip list holds positions in allMenu, so it has to be updated when that array is
    // reordered.
    if (worst && std::find(kWorstSkips.begin(), kWorstSkips.end(), i) != kWorstSkips.end()) {
      continue;
    }
    InitMenu(menu);
  }
}

void ShellManager::InitMenu(ShellMenu* menu) {
  if (!menu) return;
  ControlStateController* c = menu->Controller();
  // The menu is brought in while its Init runs and dismissed straight after, so Init works on a
  // menu that is showing.
  if (c) c->BringInImmediate();
  menu->Init();
  if (c) c->DismissImmediate();
}

bool ShellManager::IsBuyMenu() const {
  const ShellMenu* active = activeMenu.get();
  if (!active) return false;
  for (const auto* shop : {&storeDraftMenu, &storeBoostsMenu, &storeFreeAgentsMenu,
                           &storeUniformMenu, &storeUpgradeMenu, &teamUpgradeMenu,
                           &teamUniformMenu}) {
    if (shop->get() == active) return true;
  }
  return false;
}

// With dontSlide true the menus change with their transitions and the secondary menu is left
// alone. With false they change at once and the secondary menu is toggled at the end.
void ShellManager::SetActiveMenu(ShellMenu* newActive, bool dontSlide) {
  const bool wasBuy = IsBuyMenu();
  if (!newActive) return;
  if (ShellMenu* old = activeMenu.get()) {
    old->OnExit();
    if (ControlStateController* c = old->Controller()) {
      if (dontSlide) c->Dismiss();
      else c->DismissImmediate();
    }
  }
  activeMenu = newActive;
  const bool isBuy = IsBuyMenu();
  // Entering a shop menu hides the feature view, and leaving one or moving between other menus
  // asks for it again. Going from shop to shop changes nothing.
  if (isBuy != wasBuy) {
    if (isBuy) Platform::HideFeatureView();
    else ShowFeatureView();
  } else if (!isBuy) {
    ShowFeatureView();
  }
  if (ControlStateController* c = newActive->Controller()) {
    if (dontSlide) c->BringIn();
    else c->BringInImmediate();
  }
  newActive->OnEnter();
  SwapHeader(activeHeader, newActive->header.get());
  SwapHeader(activeSubHeader, newActive->subHeader.get());
  // Set on every change, even when the strip stays the same, because menus that share a strip mark
  // different tabs.
  if (activeHeader) activeHeader->SetActiveTabIndex(newActive->headerIndex);
  if (activeSubHeader) activeSubHeader->SetActiveTabIndex(newActive->subHeaderIndex);
  if (!dontSlide) ToggleSecondaryMenu();
}

void ShellManager::SwapHeader(sv::Ref<ShellHeader>& active, ShellHeader* wanted) {
  // Menus that share a strip keep it open without another exit and entry. A null wanted closes the
  // old strip and leaves none active.
  if (active.get() == wanted) return;
  if (ShellHeader* old = active.get()) {
    old->OnExit();
    if (ControlStateController* c = old->Controller()) c->Dismiss();
  }
  active = wanted;
  if (!wanted) return;
  wanted->OnEnter();
  if (ControlStateController* c = wanted->Controller()) c->BringIn();
}

void ShellManager::ShowFeatureView() {
  const MyTeamData* career = ShellServices::Career();
  if (!career) return;
  // Three cases keep the view away: the level-up menu at level 1, a career whose firstMain flag is
  // not yet set, and isRate.
  if (activeMenu && activeMenu == levelUpMenu &&
      career->levelDataAndDailyTask.levelNum == 1) {
    return;
  }
  if (!career->tutorialsData.firstMain || isRate) return;
  Platform::ShowFeatureView();
}

void ShellManager::ToggleSecondaryMenu() {
  TutorialsManager* tutorials = TutorialsManager::instance.get();
  const MyTeamData* career = ShellServices::Career();
  if (SecondaryMenuOn) {
    // Closing the menu hides its entries, so a hand pointing at one of them is replaced by the
    // hand on the menu button.
    if (tutorials &&
        (ShellServices::Shown(tutorials->handDraft) || ShellServices::Shown(tutorials->handStats))) {
      ShellServices::Show(tutorials->handMenu, true);
      ShellServices::Show(tutorials->handDraft, false);
      ShellServices::Show(tutorials->handStats, false);
    }
    if (slidingController) slidingController->Dismiss();
    SecondaryMenuOn = false;
    return;
  }
  if (tutorials && career) {
    ShellServices::Show(tutorials->handMenu, false);
    const MyTutorials& flags = career->tutorialsData;
    // The draft hand comes first and needs a nonzero draftNum[1]. The statistics hand appears only
    // if the draft hand is not shown.
    if (!flags.firstDraftMain && career->draftNum[1] != 0) {
      ShellServices::Show(tutorials->handDraft, true);
    }
    if (!ShellServices::Shown(tutorials->handDraft) && !flags.firstStatsMain) {
      ShellServices::Show(tutorials->handStats, true);
    }
  }
  if (slidingController) slidingController->BringIn();
  SecondaryMenuOn = true;
}

void ShellManager::CloseSecondaryMenu() {
  if (!SecondaryMenuOn) return;
  if (slidingController) slidingController->Dismiss();
  SecondaryMenuOn = false;
}

// With a delay of 1 second and a click accepted at 10.0, another button is refused at 10.4 and
// accepted at 11.0, while the same button passes at 10.4. A refused click does not change the
// stored time, so tapping on does not lengthen the wait.
bool ShellManager::ProposeClick(sv::Collider* collider) {
  const float now = sv::Time::realtimeSinceStartup();
  const bool accepted = lastClickTime == -1 ||
                        now + kClickSlack >= lastClickTime + MinumumClickDelay ||
                        (collider && collider == lastClickCollider);
  if (!accepted) {
    sv::Debug::Log("This click was too fast, skipping...");
    return false;
  }
  lastClickCollider = collider;
  lastClickTime = now;
  return true;
}

void ShellManager::BackPressed() {
  const TutorialsManager* tutorials = TutorialsManager::instance.get();
  // While the tutorial's background is shown, the back key is ignored.
  if (tutorials && ShellServices::Shown(tutorials->bg)) return;
  if (activeMenu && activeMenu == mainMenu) {
    ShowDialogExitGame();
    return;
  }
  // A null collider never counts as the same button, so repeated back presses always have to wait
  // out the delay.
  if (!ProposeClick(nullptr)) return;
  ShellServices::PlaySound(SoundIds::ButtonBack);
  CloseSecondaryMenu();
  ShellMenu* target = mainMenu.get();
  // From the ready menu the way back depends on the match type. Season and cup lead to the kick
  // menu, and everything else to the main menu.
  if (activeMenu && activeMenu == readyMenu) {
    switch (gameMatchType_) {
      case EMatchType::CupGame: target = cupMenu.get(); break;
      case EMatchType::LeagueGame: target = seasonMenu.get(); break;
      case EMatchType::QuickGame: target = kickMenu.get(); break;
    }
  } else if (activeMenu && (activeMenu == seasonMenu || activeMenu == cupMenu)) {
    target = kickMenu.get();
  }
  SetActiveMenu(target, true);
}

void ShellManager::UpdateMenusAfterPlayerBought() {
  for (const auto* team : {&teamBatterMenu, &teamPitcherMenu}) {
    if (!*team) continue;
    (*team)->Refresh();
    // The team menus are switched off after the refresh, whatever it did to them. The free agents
    // menu may be the one on screen, so its earlier state is noted and put back instead.
    if (ControlStateController* c = (*team)->Controller()) c->gameObject()->SetActive(false);
  }
  if (storeFreeAgentsMenu) {
    ControlStateController* c = storeFreeAgentsMenu->Controller();
    const bool wasActive = c && c->gameObject()->activeSelf();
    storeFreeAgentsMenu->Refresh();
    if (c) c->gameObject()->SetActive(wasActive);
  }
  if (mainMenu) mainMenu->Refresh();
}

void ShellManager::LinkFacebook() { Platform::ShowFullScreenSmall(); }

void ShellManager::RefreshTopMenu() {
  if (topMenu) topMenu->Refresh();
}

void ShellManager::RefreshDraftAndTeamMenus() {
  for (const auto* menu : {&storeDraftMenu, &teamBatterMenu, &teamPitcherMenu}) {
    if (*menu) (*menu)->Refresh();
  }
}

}  // namespace baseball
