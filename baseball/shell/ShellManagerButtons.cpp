/*
 * Turns button presses in the career shell into menu switches. The menu buttons go through Press
 * and the three game buttons through PressGame, and both end in SetActiveMenu. The Set switches
 * call SetActiveMenu directly, for callers whose press has been handled already. Widgets find a
 * handler by its name through Methods, so the spelling there is the link between a button and its
 * code. activeMenu, SecondaryMenuOn and gameMatchType_ are state shared with the rest of the
 * manager.
 */
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/root/QualityManager.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"

namespace baseball {
namespace {

// The lowest tier has no team or statistics screens: the host says so and nothing else happens.
bool RefusedAtWorst() {
  if (QualityManager::CurrentQuality() != Quality::Worst) return false;
  Platform::showNotSupport();
  return true;
}

}  // namespace

// The order of the steps matters. A press for the menu already shown returns before ProposeClick,
// so it neither asks the guard nor plays a sound; a null target, as from MenuPressed, skips that
// test. The callback, the sound and the side menu follow once the guard agrees, and the switch
// comes last. Toggled flips the side menu whichever way it stands, while ToggledWhenIn does
// nothing when SecondaryMenuOn is false.
void ShellManager::Press(ShellMenu* target, Side side, const std::function<void()>& accepted) {
  if (target && activeMenu == target) return;
  if (!ProposeClick(nullptr)) return;
  if (accepted) accepted();
  ShellServices::PlaySound(SoundIds::ButtonClick);
  switch (side) {
    case Side::Toggled: ToggleSecondaryMenu(); break;
    case Side::ToggledWhenIn:
      if (SecondaryMenuOn) ToggleSecondaryMenu();
      break;
    case Side::Closed: CloseSecondaryMenu(); break;
    case Side::Untouched: break;
  }
  SetActiveMenu(target, true);
}

// Three match types share one ready menu, so the type is stored before the switch and is in place
// when that menu comes in. If the ready menu is already up, the press returns first and the stored
// type stands: with CupGame stored, a league press there leaves CupGame. EndOfGameAction later
// reads the same field.
void ShellManager::PressGame(EMatchType type) {
  if (readyMenu && activeMenu == readyMenu) return;
  if (!ProposeClick(nullptr)) return;
  ShellServices::PlaySound(SoundIds::ButtonClick);
  CloseSecondaryMenu();
  gameMatchType_ = type;
  SetActiveMenu(readyMenu.get(), true);
}

void ShellManager::MenuPressed() { Press(nullptr, Side::Toggled); }
void ShellManager::KickPressed() { Press(kickMenu.get(), Side::ToggledWhenIn); }
void ShellManager::TeamPressd() {
  // The quality test comes before Press, so a refused tap reaches neither the click guard nor the
  // side menu.
  if (!RefusedAtWorst()) Press(teamBatterMenu.get(), Side::Toggled);
}
void ShellManager::TeamBatterPressed() { Press(teamBatterMenu.get(), Side::Untouched); }
void ShellManager::TeamPitcherPressed() { Press(teamPitcherMenu.get(), Side::Untouched); }
void ShellManager::TeamUpgradePressed() { Press(teamUpgradeMenu.get(), Side::Untouched); }
void ShellManager::TeamUniformPressed() { Press(teamUniformMenu.get(), Side::Untouched); }
void ShellManager::StoreUpgradePressed() { Press(storeUpgradeMenu.get(), Side::Untouched); }
void ShellManager::StoreUniformPressed() { Press(storeUniformMenu.get(), Side::Untouched); }
void ShellManager::StoreBatPressed() {
  // Set before the switch, so the flag already holds when the uniform menu is brought in.
  isBat = true;
  Press(storeUniformMenu.get(), Side::Untouched);
}
void ShellManager::DraftPressed() { Press(storeDraftMenu.get(), Side::ToggledWhenIn); }
void ShellManager::StoreDraftPressed() { Press(storeDraftMenu.get(), Side::Untouched); }
void ShellManager::StoreFreeAgentsPressed() { Press(storeFreeAgentsMenu.get(), Side::Untouched); }
void ShellManager::StoreBoostsPressed() { Press(storeBoostsMenu.get(), Side::Untouched); }
void ShellManager::StorePressed() { Press(storeBoostsMenu.get(), Side::Toggled); }
void ShellManager::CupPressed(const std::function<void()>& accepted) {
  Press(cupMenu.get(), Side::ToggledWhenIn, accepted);
}
void ShellManager::SeasonPressed() { Press(seasonMenu.get(), Side::ToggledWhenIn); }
void ShellManager::NewSeasonPressed() { Press(newSeasonMenu.get(), Side::ToggledWhenIn); }
void ShellManager::QuickGamePressed() { PressGame(EMatchType::QuickGame); }
void ShellManager::SeasonGameReadyPressed() { PressGame(EMatchType::LeagueGame); }
void ShellManager::CupGameReadyPressed() { PressGame(EMatchType::CupGame); }
void ShellManager::StatsPressed() {
  if (!RefusedAtWorst()) Press(statsAchievement.get(), Side::Toggled);
}
// The statistics tabs put the side menu away, where the team and store tabs leave it as it stands.
void ShellManager::StatsAchievementPressed() { Press(statsAchievement.get(), Side::Closed); }
void ShellManager::StatsTeamsPressed() { Press(statsTeams.get(), Side::Closed); }
void ShellManager::StatsBattersPressed() { Press(statsBatters.get(), Side::Closed); }
void ShellManager::StatsPitchersPressed() { Press(statsPitchers.get(), Side::Closed); }
void ShellManager::ResultPressed() { Press(resultMenu.get(), Side::Untouched); }

// Leaves the scene instead of switching menus, so the guard is the only step shared with Press.
void ShellManager::ChallengePressed() {
  if (!ProposeClick(nullptr)) return;
  ShellServices::GoToScene(2);
}

void ShellManager::SetCup() { SetActiveMenu(cupMenu.get(), true); }
void ShellManager::SetSeason() { SetActiveMenu(seasonMenu.get(), true); }
void ShellManager::SetKick() { SetActiveMenu(kickMenu.get(), true); }
void ShellManager::SetReward() { SetActiveMenu(rewardMenu.get(), true); }
void ShellManager::SetLevelUp() { SetActiveMenu(levelUpMenu.get(), true); }
void ShellManager::SetMain() {
  // Unlike the switches above, this one also puts the side menu away, before the main menu comes
  // in.
  CloseSecondaryMenu();
  SetActiveMenu(mainMenu.get(), true);
}

const sv::MethodTable& ShellManager::Methods() const {
  using S = ShellManager;
  // Built on the first call and then shared. The strings are the keys the scene builder binds
  // buttons to, such as TeamPressd for the side menu's TEAM button, so a key and its binding must
  // change together. CupPressed is overloaded, and the cast picks the form without arguments.
  static const sv::MethodTable table =
      sv::MethodTable::Of<S>()
          .Add("MenuPressed", &S::MenuPressed)
          .Add("KickPressed", &S::KickPressed)
          .Add("TeamPressd", &S::TeamPressd)
          .Add("TeamBatterPressed", &S::TeamBatterPressed)
          .Add("TeamPitcherPressed", &S::TeamPitcherPressed)
          .Add("TeamUpgradePressed", &S::TeamUpgradePressed)
          .Add("TeamUniformPressed", &S::TeamUniformPressed)
          .Add("StoreUpgradePressed", &S::StoreUpgradePressed)
          .Add("StoreUniformPressed", &S::StoreUniformPressed)
          .Add("StoreBatPressed", &S::StoreBatPressed)
          .Add("DraftPressed", &S::DraftPressed)
          .Add("StoreDraftPressed", &S::StoreDraftPressed)
          .Add("StoreFreeAgentsPressed", &S::StoreFreeAgentsPressed)
          .Add("StoreBoostsPressed", &S::StoreBoostsPressed)
          .Add("StorePressed", &S::StorePressed)
          .Add("CupPressed", static_cast<void (S::*)()>(&S::CupPressed))
          .Add("SeasonPressed", &S::SeasonPressed)
          .Add("NewSeasonPressed", &S::NewSeasonPressed)
          .Add("QuickGamePressed", &S::QuickGamePressed)
          .Add("SeasonGameReadyPressed", &S::SeasonGameReadyPressed)
          .Add("CupGameReadyPressed", &S::CupGameReadyPressed)
          .Add("StatsPressed", &S::StatsPressed)
          .Add("StatsAchievementPressed", &S::StatsAchievementPressed)
          .Add("StatsTeamsPressed", &S::StatsTeamsPressed)
          .Add("StatsBattersPressed", &S::StatsBattersPressed)
          .Add("StatsPitchersPressed", &S::StatsPitchersPressed)
          .Add("ResultPressed", &S::ResultPressed)
          .Add("ChallengePressed", &S::ChallengePressed)
          .Add("SetMain", &S::SetMain)
          .Add("BackPressed", &S::BackPressed)
          .Add("LinkFacebook", &S::LinkFacebook)
          .Add("ShowDialogSetting", &S::ShowDialogSetting)
          .Add("ShowDialogRules", &S::ShowDialogRules)
          .Add("ShowDialogSeasonRank", &S::ShowDialogSeasonRank)
          .Add("ShowDialogTeamMananger", &S::ShowDialogTeamMananger)
          .Add("ShowDialogDailyTask", &S::ShowDialogDailyTask)
          .Add("ShowDialogDailyBonus", &S::ShowDialogDailyBonus)
          .Add("ShowField", &S::ShowField)
          .Add("ShowDialogFieldLevel", &S::ShowDialogFieldLevel)
          .Add("ShowDialogExitGame", &S::ShowDialogExitGame);
  return table;
}

}  // namespace baseball
