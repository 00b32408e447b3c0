#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"
#include "platform/log/Debug.h"

// AppManager's booking of a league game into the running season: the regular season with the
// other teams' games and the play-off seeding, then the play-off rounds.
namespace baseball {
namespace {

constexpr int kChampionRank = 4;
constexpr int kFinal = 3;

}  // namespace

void AppManager::StoreSeasonGameResult(MyTeamData& team, bool isVictory) const {
  if (!team.seasonData) {
    // The shell starts a league game only while a season runs; without one there is nothing
    // to book it into.
    sv::Debug::LogWarning("AppManager: a league game was booked with no season running");
    return;
  }
  // Held here: the booking may end the season, which drops the career's record of it.
  const std::shared_ptr<MySeasonData> season = team.seasonData;
  season->FitShape();
  if (season->finalNum == 0) {
    StoreRegularSeasonGame(team, *season, isVictory);
  } else {
    StorePlayoffGame(team, *season, isVictory);
  }
}

void AppManager::StoreRegularSeasonGame(MyTeamData& team, MySeasonData& season,
                                        bool isVictory) const {
  const int opponent = season.GetTeamNum(season.gameNum);
  const int winner = isVictory ? 0 : opponent;
  if (winner >= 0) season.victory[static_cast<size_t>(winner)] += 1;
  season.PlayOtherTeams(opponent);
  season.SetRegularRank();
  if (season.gameNum < season.RegularGames()) return;

  MyLevelDataAndDailyTask& tasks = team.levelDataAndDailyTask;
  tasks.UpdateLevelUpAndDailyTask(ETask::RegluarSeason, -1, -1, -1);
  const bool qualified = season.SetFinalFirstArry();
  if (qualified) {
    tasks.UpdateLevelUpAndDailyTask(ETask::SeasonFianl, -1, -1, -1);
    if (team.seasonDiffNum <= 7) team.seasonDiffNum += 1;
  }
  SetResult(MatchResultData::RegularSeason, season.GetRank(0), season.victory[0], qualified,
            season.IsShort());
  sv::Debug::Log(qualified ? "in Final" : "Not in Final");
  if (!qualified) team.seasonData = nullptr;
}

void AppManager::StorePlayoffGame(MyTeamData& team, MySeasonData& season, bool isVictory) const {
  const size_t round = static_cast<size_t>(season.finalNum);
  if (round > kFinal) {
    sv::Debug::LogError("AppManager: the season is in no play-off round (" + std::to_string(round) +
                        ")");
    return;
  }
  const int need =
      (season.IsShort() ? GlobeData::FinalShortGameNum : GlobeData::FinalGameNum)[round];
  const bool isShort = season.IsShort();
  if (!isVictory) {
    if (++season.finalLose[round] < need) return;
    static constexpr std::array<const char*, 4> kOut = {"", "First", "Second", "Third"};
    SetResult(MatchResultData::Playoffs, static_cast<int>(round), isShort);
    if (round == kFinal)
      team.levelDataAndDailyTask.UpdateLevelUpAndDailyTask(ETask::SeasonRank, 1, -1, -1);
    sv::Debug::Log(kOut[round]);
    return;
  }
  if (++season.finalVictory[round] < need) return;
  if (round == 1) {
    season.SetFinalSecordArry();
  } else if (round == 2) {
    season.SetFinalThirdArry();
  } else {
    team.levelDataAndDailyTask.UpdateLevelUpAndDailyTask(ETask::SeasonRank, 0, -1, -1);
    team.statsData.season[static_cast<size_t>(ETeamStats::Champions)] += 1;
    sv::Debug::Log("Champion");
    SetResult(MatchResultData::Playoffs, kChampionRank, isShort);
    team.seasonData = nullptr;
  }
}

}  // namespace baseball
