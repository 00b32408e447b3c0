/*
 * Runs the season screen and the choice of a short or long season. The choice is left in the shell
 * manager's seasonType, and the season screen reads it on entry when the career has no season yet,
 * creates one and saves it. The screen then fills itself from that season, either as a regular
 * season whose schedule can be paged or as a play-off round, with finalNum 0 meaning the regular
 * season. Team 0 is the user's, and game numbers start at 1.
 */
#include "baseball/shell/SeasonMenu.h"

#include <string>

#include "baseball/foundation/career/StorageManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/Utils.h"
#include "baseball/foundation/save/MyTeamData.h"
#include "baseball/shell/ShellManager.h"
#include "baseball/shell/ShellServices.h"
#include "baseball/shell/TeamPictures.h"
#include "baseball/shell/TutorialsManager.h"
#include "platform/core/GameObject.h"

namespace baseball {
namespace {

using S = ShellServices;

void SetText(const sv::Ref<sv::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

std::string Record(int wins, int losses) { return std::to_string(wins) + "-" + std::to_string(losses); }

// Wins are indexed by the team number itself, with the user's team at 0; a number out of range
// counts as no wins.
int Wins(const MySeasonData& season, int team) {
  return team >= 0 && team < static_cast<int>(season.victory.size())
             ? season.victory[static_cast<size_t>(team)]
             : 0;
}

// Rosters are held for the rivals only, so team 1 is at index 0. Team 0 yields null here; the
// user's roster comes from the career.
std::shared_ptr<RosterData> Roster(const MySeasonData& season, int team) {
  return team >= 1 && team <= static_cast<int>(season.rosterData.size())
             ? season.rosterData[static_cast<size_t>(team - 1)]
             : nullptr;
}

// This is also the last game number that the schedule can be paged to.
int Length(const MySeasonData& season) { return season.IsShort() ? 8 : 30; }

}  // namespace

std::string SeasonMenu::RoundTitle(int finalNum, bool isShort) {
  const char* name = finalNum == 1 ? "First Round(BO" : finalNum == 2 ? "Second Round(BO" : "Third Round(BO";
  const auto& needed = isShort ? GlobeData::FinalShortGameNum : GlobeData::FinalGameNum;
  const int wins = finalNum >= 0 && finalNum < static_cast<int>(needed.size())
                       ? needed[static_cast<size_t>(finalNum)]
                       : 1;
  // The table holds the wins needed, and a best-of series has 2 * wins - 1 games: 2 wins read
  // "BO3" and 1 win reads "BO1". A round outside the table counts as 1 win.
  return name + std::to_string(2 * wins - 1) + ")";
}

void SeasonMenu::OnEnter() {
  ShellMenu::OnEnter();
  if (TutorialsManager::instance) TutorialsManager::instance->SetFirstSeasonKick();
  MyTeamData* career = S::Career();
  const StorageManager* tables = StorageManager::Current();
  // A season is created only when none is stored, so coming back to the screen never replaces a
  // running one. It is saved at once, so the new schedule survives leaving the game.
  if (career && !career->seasonData && tables) {
    // Without a shell manager the season is a long one.
    const SeasonType type = ShellManager::instance ? ShellManager::instance->seasonType : SeasonType::LONG;
    career->seasonData = tables->GetMySeasonData(career->seasonDiffNum, type);
    S::Save();
  }
  UpdateItem();
  // This comes after the season exists and the labels are filled, since the tutorial points at a
  // finished screen.
  UpdateTutorials();
}

void SeasonMenu::UpdateItem() {
  const MyTeamData* career = S::Career();
  if (!career || !career->seasonData) return;
  const MySeasonData& season = *career->seasonData;
  SetText(labelTeamName, GlobeData::UserName);
  UpdateTeamManager();
  const int length = Length(season);
  const bool playoffs = season.finalNum != 0;
  S::Show(regularObj, !playoffs);
  S::Show(buttonRank, !playoffs);
  S::Show(playoffsObj, playoffs);
  int opponent = 0;
  // gameNum is the game to be played next, so one fewer has been played: at game 5 with 3 wins the
  // record reads 3-1.
  int played = season.gameNum - 1;
  if (playoffs) {
    // The round number indexes the series arrays directly, without subtracting 1, as in
    // RoundTitle.
    const auto round = static_cast<size_t>(season.finalNum);
    SetText(playoffsRound, RoundTitle(season.finalNum, season.IsShort()));
    if (round < season.finalVictory.size() && round < season.finalLose.size()) {
      SetText(playoffsRecord, std::to_string(season.finalVictory[round]) + "-" +
                                  std::to_string(season.finalLose[round]));
    }
    SetText(labelType, std::to_string(career->seasonYears) + " Playoffs");
    opponent = season.GetFinalTeamNum();
    // In the play-offs the team records are counted over the whole regular season: 20 wins in a
    // long one read 20-10. The series score has its own label.
    played = length;
  } else {
    SetText(labelType, std::to_string(career->seasonYears) + " Regular Season");
    opponent = season.GetTeamNum(season.gameNum);
    // Each refresh puts the schedule back on the current game, the starting point for the left and
    // right buttons.
    scheduleNum = season.gameNum;
  }
  SetText(userRecord, Record(Wins(season, 0), played - Wins(season, 0)));
  if (career->rosterData) TeamPictures::Logo(myTexture.get(), *career->rosterData);
  SetText(userRank, std::to_string(season.GetRank(0)));
  ShowOpponent(season, season.gameNum, opponent, played);
}

// Fills the rival's half of the screen for any game of the schedule. The played count is passed
// apart from the game, because paging to another date still shows the rival's record as of today.
void SeasonMenu::ShowOpponent(const MySeasonData& season, int game, int opponent, int played) {
  SetText(opponentRank, std::to_string(season.GetRank(opponent)));
  SetText(opponentRecord, Record(Wins(season, opponent), played - Wins(season, opponent)));
  SetText(labelDate, std::to_string(season.GetDateMonth(game)) + " - " +
                         std::to_string(season.GetDateDay(game)));
  SetText(labelGameNum, Utils::GetGameNum(game));
  const std::shared_ptr<RosterData> roster = Roster(season, opponent);
  if (roster) TeamPictures::Logo(aiTexture.get(), *roster);
  // A rival without a roster gets an empty name, but the logo isn't touched and keeps its last
  // picture.
  SetText(opponentName, roster && roster->Name ? *roster->Name : "");
}

void SeasonMenu::UpdateTeamManager() {
  const MyTeamData* career = S::Career();
  if (!career) return;
  const MyLevelDataAndDailyTask& level = career->levelDataAndDailyTask;
  SetText(labelLevel, "lv." + std::to_string(level.levelNum));
  const bool top = level.levelNum == GlobeData::MaxLevel;
  S::Show(maxLevel, top);
  S::Show(yellowObj0, !top);
  S::Show(yellowObj1, !top);
  // At the top level there are no tasks left to count, so all task marks go dark. Otherwise the
  // first marks light up: 2 done tasks light marks 0 and 1.
  const int done = top ? 0 : level.GetTaskNum();
  for (size_t i = 0; i < levelTask.size(); ++i) S::Show(levelTask[i], static_cast<int>(i) < done);
}

void SeasonMenu::UpdateTutorials() {
  const MyTeamData* career = S::Career();
  TutorialsManager* tutorials = TutorialsManager::instance.get();
  ControlStateController* c = Controller();
  // Once the first season has been played, no hint is set up.
  if (!career || !tutorials || !c || career->tutorialsData.firstSeasonPlay) return;
  tutorials->id = 0;
  sv::Ref<TutorialsManager> hook(tutorials);
  // The hint waits until the screen has finished moving in. The manager is checked again inside,
  // since the callback runs later.
  c->OnBringInComplete.Subscribe(this, [hook](ControlStateController& done) {
    if (hook) hook->SetSeason(&done);
  });
}

void SeasonMenu::OnExit() {
  ShellMenu::OnExit();
  if (TutorialsManager* tutorials = TutorialsManager::instance.get()) {
    S::Show(tutorials->bg, false);
    for (size_t k = 0; k < 2; ++k) S::Show(tutorials->firstSeason[k], false);
  }
  // Without this, each visit would add another hint callback and an old one could fire on a later
  // entry.
  if (ControlStateController* c = Controller()) c->OnBringInComplete.Clear();
}

void SeasonMenu::OnLeftClick() {
  S::PlaySound(SoundIds::ButtonClick);
  const MyTeamData* career = S::Career();
  // Paging stops at game 1 and is off during the play-offs, where the regular schedule no longer
  // applies.
  if (!career || !career->seasonData || career->seasonData->finalNum != 0 || scheduleNum == 1) return;
  --scheduleNum;
  const MySeasonData& season = *career->seasonData;
  // The last argument follows the current game, not the paged one, so the records don't change
  // with the date.
  ShowOpponent(season, scheduleNum, season.GetTeamNum(scheduleNum), season.gameNum - 1);
}

void SeasonMenu::OnRightClick() {
  S::PlaySound(SoundIds::ButtonClick);
  const MyTeamData* career = S::Career();
  if (!career || !career->seasonData || career->seasonData->finalNum != 0) return;
  const MySeasonData& season = *career->seasonData;
  // Paging stops at the season's last game, 8 or 30.
  if (scheduleNum >= Length(season)) return;
  ++scheduleNum;
  ShowOpponent(season, scheduleNum, season.GetTeamNum(scheduleNum), season.gameNum - 1);
}

void SeasonMenu::OnRankClick() {
  if (ShellManager::instance) ShellManager::instance->ShowDialogSeasonRank();
}

const sv::MethodTable& SeasonMenu::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<SeasonMenu>()
                                           .Add("OnLeftClick", &SeasonMenu::OnLeftClick)
                                           .Add("OnRightClick", &SeasonMenu::OnRightClick)
                                           .Add("OnRankClick", &SeasonMenu::OnRankClick);
  return table;
}

void NewSeasonMenu::OnEnter() {
  ShellMenu::OnEnter();
  const MyTeamData* career = S::Career();
  SetText(labelName, GlobeData::UserName);
  if (career) {
    // The coming season is one past the stored year: with 2020 stored, the text says 2021.
    SetText(labelWelcome, "Welcome to " + std::to_string(career->seasonYears + 1) + " Season!");
  }
}

void NewSeasonMenu::OnExit() {
  ShellMenu::OnExit();
  S::Show(bg, false);
}

void NewSeasonMenu::ShortSeason() {
  if (!ShellManager::instance) return;
  // The type is set before the shell is told to go on, because SeasonMenu reads it when it creates
  // the season.
  ShellManager::instance->seasonType = SeasonType::SHORT;
  ShellManager::instance->SeasonPressed();
}

void NewSeasonMenu::LongSeason() {
  if (!ShellManager::instance) return;
  // As with the short season, the type has to be in place before the call below.
  ShellManager::instance->seasonType = SeasonType::LONG;
  ShellManager::instance->SeasonPressed();
}

const sv::MethodTable& NewSeasonMenu::Methods() const {
  static const sv::MethodTable table = sv::MethodTable::Of<NewSeasonMenu>()
                                           .Add("ShortSeason", &NewSeasonMenu::ShortSeason)
                                           .Add("LongSeason", &NewSeasonMenu::LongSeason);
  return table;
}

}  // namespace baseball
