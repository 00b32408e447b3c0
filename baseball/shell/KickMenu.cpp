/*
 * Fills the play menu from the saved career and starts or resumes the mode whose button was
 * pressed. OnEnter runs UpdateItem, which refreshes the four cards, then sets the locks and arms
 * at most one tutorial step. While no cup runs, Update replaces the prize when its time is up and
 * counts down to the next draw. The active state of labelRewardTime links the two: UpdateCup sets
 * it, and Update does nothing while it is off. QuickGameAction, SeasonAction and CupAction look up
 * the saved state again instead of relying on what the cards show.
 */
#include "baseball/shell/KickMenu.h"

#include <string>

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"

namespace baseball {
namespace {

using S = ShellServices;

// A missing team, roster or name gives an empty string, so the score line can still be built.
std::string TeamName(const std::shared_ptr<TeamData>& team) {
  if (!team || !team->RosterData || !team->RosterData->Name) return "";
  return *team->RosterData->Name;
}

// Without a store the answer is null, which the card and QuickGameAction both read as no game to
// resume.
std::shared_ptr<GameData> SavedQuickGame() {
  const StoreManager* store = StoreManager::Current();
  return store ? store->gameDataList->GetByID(KickMenu::kQuickGameId) : nullptr;
}

// The cup's entry fee in money; -1 when the table has no row for the difficulty.
int EntryFee(const MyTeamData& career) {
  const StorageManager* tables = StorageManager::Current();
  // Missing tables also give -1. UpdateCup turns it into an empty price, and CupAction refuses to
  // enter.
  if (!tables) return -1;
  try {
    return tables->TournamentDataList.GetEntryFeeNum(career.cupDiffNum);
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("KickMenu: no cup entry fee (") + error.what() + ")");
    return -1;
  }
}

void SetText(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowLabel(const sv::Ref<sv::UILabel>& label, bool shown) {
  if (label) label->gameObject()->SetActive(shown);
}

}  // namespace

// The total is 8 games for a short season and 30 otherwise, so game 3 of a short one ends in
// "(3/8)". In the play-offs the game number is ignored.
std::string KickMenu::SeasonGameText(int gameNum, bool isShort, bool playOffs) {
  if (playOffs) return "PlayOffs";
  return Utils::Ordinalize(gameNum) + " Game(" + std::to_string(gameNum) + "/" +
         std::to_string(isShort ? 8 : 30) + ")";
}

void KickMenu::OnEnter() {
  ShellMenu::OnEnter();
  UpdateItem();
  if (const MyTeamData* career = S::Career()) {
    // Each lock is shown while its unlock flag is false; with no career the locks keep the state
    // they had.
    S::Show(lockSeason, !career->unlockSeason);
    S::Show(lockCup, !career->unlockCup);
    S::Show(lockBatter, !career->unlockBatterChallenge);
  }
  UpdateTutorials();
}

void KickMenu::OnExit() {
  ShellMenu::OnExit();
  if (TutorialsManager::instance) TutorialsManager::instance->ExitKick();
  // Drops the step that UpdateTutorials subscribed on entering. Clear is not limited to this
  // menu's handler, so other subscribers of the event go with it.
  if (ControlStateController* c = Controller()) c->OnBringInComplete.Clear();
}

void KickMenu::UpdateItem() {
  MyTeamData* career = S::Career();
  if (!career) return;
  UpdateQuickGame(*career);
  UpdateSeason(*career);
  UpdateCup(*career);
  UpdateChallenge(*career);
}

void KickMenu::UpdateQuickGame(const MyTeamData&) {
  const std::shared_ptr<GameData> game = SavedQuickGame();
  S::Show(resumeGame, game != nullptr);
  S::Show(startGame, game == nullptr);
  if (!game) return;
  // A saved game without a scoreboard is shown as 0:0.
  const int visiting = game->Scoreboard ? game->Scoreboard->VisitingTeamScore : 0;
  const int home = game->Scoreboard ? game->Scoreboard->HomeTeamScore : 0;
  SetText(labelScore, TeamName(game->VisitingTeam) + " [dfff2c]" + std::to_string(visiting) +
                          ":" + std::to_string(home) + "[-] " + TeamName(game->HomeTeam));
}

void KickMenu::UpdateSeason(const MyTeamData& career) {
  const MySeasonData* season = career.seasonData.get();
  S::Show(resumeSeason, season != nullptr);
  S::Show(startSeason, season == nullptr);
  if (!season) return;
  SetText(seasonYear, std::to_string(career.seasonYears) + " Season");
  SetText(seasonGameNum, SeasonGameText(season->gameNum, season->type == SeasonType::SHORT,
                                        season->finalNum != 0));
}

// While a cup runs its prize stays as drawn, because hiding labelRewardTime stops Update from
// replacing it. Without a cup, a prize is drawn if there is none yet, or replaced if its time has
// passed, before UpdateReward shows it.
void KickMenu::UpdateCup(MyTeamData& career) {
  if (career.cupData) {
    UpdateReward();
    ShowLabel(labelRewardTime, false);
    SetText(cupRound, Utils::GetCupRound(career.cupData->roundNum));
    S::Show(startCup, false);
    ShowLabel(cupPrice, false);
    S::Show(resumeCup, true);
    return;
  }
  if (!career.cupReward) DrawPrize(career);
  else JudgeRewardTime();
  UpdateReward();
  const int fee = EntryFee(career);
  SetText(cupPrice, fee < 0 ? "" : std::to_string(fee));
  ShowLabel(cupPrice, true);
  ShowLabel(labelRewardTime, true);
  S::Show(startCup, true);
  S::Show(resumeCup, false);
}

// A record of 0 means there is none yet. The hint and the record take turns because KickMenuLayout
// puts both at the same place.
void KickMenu::UpdateChallenge(const MyTeamData& career) {
  const bool hasRecord = career.ChallengeRecrod != 0;
  S::Show(startChallenge, !hasRecord);
  ShowLabel(labelRecord, hasRecord);
  if (hasRecord) {
    SetText(labelRecord, "Record: [e9fe00]" + std::to_string(career.ChallengeRecrod) + "[-]");
  }
}

// Both table lookups must succeed before anything changes: a TableError from either leaves the old
// prize and its time as they were, and nothing is saved.
void KickMenu::DrawPrize(MyTeamData& career) {
  const StorageManager* tables = StorageManager::Current();
  if (!tables) return;
  try {
    const int pack = tables->TournamentDataList.GetRewardPack(career.cupDiffNum);
    career.cupReward = std::make_shared<RewardData>(tables->RewardsPackDataList.GetReward(pack));
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("KickMenu: no cup prize can be drawn (") + error.what() + ")");
    return;
  }
  // The new prize lasts for hourTime from now, and its end is saved together with it.
  career.cupUpdateTime = Clock::LocalTicks() + GlobeData::hourTime;
  S::Save();
}

void KickMenu::JudgeRewardTime() {
  MyTeamData* career = S::Career();
  // The prize is kept up to and including cupUpdateTime and replaced from the next tick on.
  // cupData is not looked at here, so callers must make sure that no cup is running.
  if (!career || Clock::LocalTicks() <= career->cupUpdateTime) return;
  DrawPrize(*career);
  UpdateReward();
}

void KickMenu::UpdateReward() {
  const MyTeamData* career = S::Career();
  if (career && career->cupReward && reward) reward->Show(*career->cupReward);
}

void KickMenu::Update() {
  if (!labelRewardTime || !labelRewardTime->gameObject()->activeSelf()) return;
  // Runs before the subtraction below, so that an expired time is replaced first and the countdown
  // restarts from the new one.
  JudgeRewardTime();
  const MyTeamData* career = S::Career();
  if (!career) return;
  // Integer division drops the part of a second: 90.9 seconds left are shown as 90.
  const int64_t left = (career->cupUpdateTime - Clock::LocalTicks()) / Clock::TicksPerSecond;
  labelRewardTime->SetText(Utils::getSpeTime(static_cast<int>(left)));
}

// Picks the first step not yet done in a fixed order: main, season, cup, challenge. The last three
// also need their mode unlocked. As long as firstMain is unset, the others wait.
void KickMenu::UpdateTutorials() {
  const MyTeamData* career = S::Career();
  TutorialsManager* tutorials = TutorialsManager::instance.get();
  ControlStateController* c = Controller();
  if (!career || !tutorials || !c) return;
  const MyTutorials& flags = career->tutorialsData;
  void (TutorialsManager::*step)(ControlStateController*) = nullptr;
  if (!flags.firstMain) step = &TutorialsManager::SetFirstMain;
  else if (career->unlockSeason && !flags.firstSeasonKick) step = &TutorialsManager::SetSeasonKick;
  else if (career->unlockCup && !flags.firstCupKick) step = &TutorialsManager::SetCupKick;
  else if (career->unlockBatterChallenge && !flags.firstChallengeKick) {
    step = &TutorialsManager::SetChallengeKick;
  }
  if (!step) return;
  // The step runs later, when the menu has been brought in, so the handler holds a Ref and tests
  // it again before the call.
  sv::Ref<TutorialsManager> hook(tutorials);
  c->OnBringInComplete.Subscribe(this, [hook, step](ControlStateController& done) {
    if (hook) (hook.get()->*step)(&done);
  });
}

void KickMenu::QuickGameAction() {
  const TutorialsManager* tutorials = TutorialsManager::instance.get();
  const std::shared_ptr<GameData> game = SavedQuickGame();
  // While the tutorial's bg is shown, the press goes to QuickGamePressed even if a saved game
  // exists.
  if ((tutorials && S::Shown(tutorials->bg)) || !game) {
    if (ShellManager::instance) ShellManager::instance->QuickGamePressed();
    return;
  }
  // ActiveGame is set only if GoToScene reports success, so a refused change of scene leaves it
  // alone.
  if (S::GoToScene(1) && AppManager::instance) AppManager::instance->ActiveGame = game;
}

void KickMenu::RestartAction() {
  ShellManager* shell = ShellManager::instance.get();
  if (!shell) return;
  sv::Ref<ShellManager> self(shell);
  shell->ShowDialogRequest(
      RequestType::Restart,
      [self] {
        if (self) self->QuickGamePressed();
      },
      nullptr);
}

void KickMenu::SeasonAction() {
  ShellManager* shell = ShellManager::instance.get();
  const MyTeamData* career = S::Career();
  if (!shell || !career) return;
  if (career->seasonData) shell->SeasonPressed();
  else shell->NewSeasonPressed();
}

void KickMenu::CupAction() {
  ShellManager* shell = ShellManager::instance.get();
  MyTeamData* career = S::Career();
  if (!shell || !career) return;
  // Continuing a running cup is free; only entering a new one gets as far as the fee.
  if (career->cupData) {
    shell->CupPressed();
    return;
  }
  const int fee = EntryFee(*career);
  // The test for a negative fee is needed: any money of 0 or more would pass the comparison with
  // -1, and the callback would then add 1 instead of charging.
  if (fee < 0 || career->money < fee) return;
  // The money is taken in the callback, not here, and the top bar is refreshed after the new
  // amount has been saved.
  shell->CupPressed([career, fee] {
    career->money -= fee;
    S::Save();
    S::RefreshTopBar();
  });
}

// The keys must match the action names that KickMenuLayout gives to the buttons.
const sv::MethodTable& KickMenu::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<KickMenu>()
                                           .Add("QuickGameAction", &KickMenu::QuickGameAction)
                                           .Add("RestartAction", &KickMenu::RestartAction)
                                           .Add("SeasonAction", &KickMenu::SeasonAction)
                                           .Add("CupAction", &KickMenu::CupAction);
  return table;
}

}  // namespace baseball
