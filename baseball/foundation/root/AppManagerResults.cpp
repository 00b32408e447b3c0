/*
 * Books a finished game into the current career and works out rewards. StoreMatchupGameResult
 * drives the booking: task events and counters come first, then the quick, cup or league record,
 * then one save. Its cup and league steps go through StoreCupGame and StoreSeasonGameResult, which
 * leave a match result through SetResult when a run ends or the regular season closes. AutoGame
 * rolls a whole game by chance instead of playing it. The reward formulas scale by the difficulty
 * held in the career and have a fallback for when no career is loaded.
 */
#include <algorithm>
#include <string>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/foundation/career/Career.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/root/Platform.h"
#include "baseball/foundation/common/ShellBridge.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"

// AppManager's booking of finished games, the automatic game and the reward formulas.
namespace baseball {
namespace {

constexpr int kInnings = 9;
// Rounds are numbered from 0, so 3 is the fourth and last one.
constexpr int kCupFinal = 3;
// Losing in rounds 0 to 3 gives ranks 1 to 4, which leaves 5 for the champion.
constexpr int kCupChampion = 5;

void Event(MyTeamData& team, ETask kind, int count, int p1 = -1, int p2 = -1) {
  team.levelDataAndDailyTask.UpdateLevelUpAndDailyTask(kind, count, p1, p2);
}

// The event Behavior(1, n).
void Behaviour(MyTeamData& team, int n) { Event(team, ETask::Behavior, 1, n); }

// The enumerator's value is the index, so the array must already have a slot for each stat
// counted.
void Count(std::vector<int>& counters, ETeamStats stat) {
  counters[static_cast<size_t>(stat)] += 1;
}

// The team counters and task numbers of each match type: the per-type counter array, the
// behaviour of a finished game and the win filter.
struct MatchKind {
  // A pointer to member, so one row can pick its array out of the team's statsData.
  std::vector<int> MyStatsData::*counters;
  int finishedBehaviour;
  int winFilter;
};

// A type with no row gives nullopt, and the caller then books only the all-games counters.
std::optional<MatchKind> KindOf(EMatchType type) {
  switch (type) {
    case EMatchType::QuickGame: return MatchKind{&MyStatsData::quickGame, 5, 3};
    case EMatchType::CupGame: return MatchKind{&MyStatsData::cup, 4, 2};
    case EMatchType::LeagueGame: return MatchKind{&MyStatsData::season, 3, 1};
  }
  return std::nullopt;
}

void Analytics(Flurry category, FlurryType kind, int number) {
  Platform::FlurryLogEvent(category, kind, number);
}

// Without a home team this is false, so the user is then taken to be the visitor.
bool IsUserHome(const GameData& game) {
  return game.HomeTeam && game.HomeTeam->UserName == GlobeData::UserName;
}

}  // namespace

// For an automatic game sc1 and sc2 are the user's and the opponent's runs. For a played game they
// are ignored and the scores are read from ActiveGame, which must therefore still be set.
void AppManager::StoreMatchupGameResult(EMatchType matchType, bool isVictory, bool isAuto, int sc1,
                                        int sc2, int /*hit*/) {
  const Career career = Career::Current();
  if (!career) {
    sv::Debug::LogError("AppManager.StoreMatchupGameResult: no career is loaded");
    return;
  }
  MyTeamData& team = *career.team;
  // A reference to the team's own pointer, not a copy: it does not keep the season alive once the
  // booking clears it.
  const std::shared_ptr<MySeasonData>& season = team.seasonData;
  const std::shared_ptr<MyCupData>& cup = team.cupData;

  if (isAuto) {
    Event(team, ETask::Scores, sc1);
    Event(team, ETask::ScoresPerGame, sc1);
    if (sc2 == 0) {
      Event(team, ETask::Shutout, -1);
      Event(team, ETask::ShutoutAndScores, sc1);
    }
    if (matchType == EMatchType::LeagueGame) Behaviour(team, 29);
    if (matchType == EMatchType::CupGame && cup) {
      // Round and difficulty share one number: round 2 at difficulty 3 gives 32, and the finish
      // event then sends 320 for a win or 321 for a loss.
      const int n = cup->roundNum + 10 * team.cupDiffNum;
      Analytics(Flurry::Cup, FlurryType::CupStart, n);
      Analytics(Flurry::Cup, FlurryType::Finished, 10 * n + (isVictory ? 0 : 1));
    }
  } else {
    const int userScore = GetUserScore();
    Event(team, ETask::ScoresPerGame, userScore);
    // With no active game GetOpScore gives -1, so a missing game is not booked as a shutout.
    if (GetOpScore() == 0) {
      Event(team, ETask::Shutout, -1);
      Event(team, ETask::ShutoutAndScores, userScore);
    }
    if (IsCompleteGame()) team.levelDataAndDailyTask.UpdateBehavior(1, 16);
    if (matchType == EMatchType::LeagueGame && season) {
      // Game number and play-off round share one number: gameNum 5 in round 2 gives 205. It is
      // read here, before the booking below advances gameNum.
      const int n = season->gameNum + 100 * season->finalNum;
      const bool isShort = season->IsShort();
      Analytics(Flurry::Season,
                isShort ? FlurryType::SeasonSmallIndexStart : FlurryType::SeasonBigIndexStart, n);
      Analytics(Flurry::Season,
                isShort ? FlurryType::SeasonSmallIndexFinish : FlurryType::SeasonBigIndexFinish, n);
    }
  }

  const std::optional<MatchKind> kind = KindOf(matchType);
  Behaviour(team, 2);
  Count(team.statsData.allGame, ETeamStats::GamesPlayed);
  if (kind) {
    Behaviour(team, kind->finishedBehaviour);
    // The arrow binds tighter than the member-pointer operator, so this selects the array named by
    // kind->counters.
    Count(team.statsData.*kind->counters, ETeamStats::GamesPlayed);
  }
  if (isVictory) {
    // A win is reported under filter 0 for any match type, and below once more under the filter of
    // its own type.
    Event(team, ETask::WinGame, 1, 0);
    Count(team.statsData.allGame, ETeamStats::Wins);
    if (kind) {
      Event(team, ETask::WinGame, 1, kind->winFilter);
      Count(team.statsData.*kind->counters, ETeamStats::Wins);
    }
  }
  team.levelDataAndDailyTask.InitBehaviorGame();

  switch (matchType) {
    case EMatchType::QuickGame: {
      team.quickData.SetReslut(isVictory);
      const int difficulty = team.quickData.difficulty;
      if (isVictory) Analytics(Flurry::QuickMacth, FlurryType::GameWin, difficulty);
      Analytics(Flurry::QuickMacth, FlurryType::GameFinish, difficulty);
      GameDataList& games = *career.store->gameDataList;
      // The active game is removed by its object; without one the stored game is removed by its
      // name.
      if (ActiveGame) {
        games.Remove(ActiveGame);
      } else {
        games.Remove("QuickGame");
      }
      break;
    }
    case EMatchType::CupGame: StoreCupGame(team, isVictory); break;
    case EMatchType::LeagueGame:
      // The season booking looks up the opponent by the current gameNum, so the number moves on
      // only afterwards. The booking may also clear seasonData, when the team misses the play-offs
      // or wins the title, hence the second test.
      StoreSeasonGameResult(team, isVictory);
      if (team.seasonData) team.seasonData->gameNum += 1;
      break;
  }
  // Saving last puts the counters, tasks and match record of this game into the same save.
  career.store->Save();
}

// A loss reports the one-based round it happened in and leaves roundNum alone. A win either moves
// to the next round or, in round 3, books the title. cupData itself stays in place in each case.
void AppManager::StoreCupGame(MyTeamData& team, bool isVictory) const {
  if (!team.cupData) {
    // The shell starts a cup game only while a cup runs; without one there is no round to move.
    sv::Debug::LogWarning("AppManager: a cup game was booked with no cup running");
    return;
  }
  MyCupData& cup = *team.cupData;
  const int round = cup.roundNum;
  if (!isVictory) {
    sv::Debug::Log("Lose " + std::to_string(round + 1));
    SetResult(MatchResultData::Cup, round + 1);
    Event(team, ETask::CupRound, round + 1);
  } else if (round >= kCupFinal) {
    sv::Debug::Log("Win xxxxxxxxxxxxx");
    SetResult(MatchResultData::Cup, kCupChampion);
    Count(team.statsData.cup, ETeamStats::Champions);
    Event(team, ETask::CupRound, kCupChampion);
  } else {
    cup.roundNum = round + 1;
    // Reports the round just reached, counted from 1: winning round 0 stores roundNum 1 and
    // reports 2.
    Event(team, ETask::CupRound, round + 2);
  }
}

// Each side gets one scoring chance per inning, and GetScore decides how many runs a success is
// worth. The result is true when roster1 wins.
bool AppManager::AutoGame(const RosterData& roster1, const RosterData& roster2, int& score1,
                          int& score2) const {
  const auto chance = [](const RosterData& batting, const RosterData& pitching) {
    // Batting average plus 20 minus the other side's pitching average, as a percentage held
    // between 1 and 60. Batting 70 against pitching 60 gives 0.30; equal averages give 0.20.
    return std::clamp(batting.GetAvgBat() + 10 - pitching.GetAvgPitch() + 10, 1.0f, 60.0f) / 100;
  };
  const float chance1 = chance(roster1, roster2);
  const float chance2 = chance(roster2, roster1);
  score1 = 0;
  score2 = 0;
  for (int inning = 0; inning < kInnings; ++inning) {
    if (sv::Random::value() < chance1) score1 += GetScore();
    if (sv::Random::value() < chance2) score2 += GetScore();
  }
  // A game can't end level: a tie goes to the first roster by one run.
  if (score1 == score2) score1 += 1;
  return score1 > score2;
}

// Treats score as percentage weights for 1, 2, 3 and more runs and walks their running sum. With
// weights 60, 25, 10, 5 a draw of 70 passes 60 and stops at 85, which gives 2 runs.
int AppManager::GetScore() const {
  const int draw = sv::Random::Range(0, 100);
  int sum = 0;
  for (size_t k = 0; k < score.size(); ++k) {
    sum += score[k];
    if (sum > draw) return static_cast<int>(k) + 1;
  }
  // Reached when the weights add up to no more than the draw; it gives the highest run count, or 0
  // for an empty list.
  return static_cast<int>(score.size());
}

int AppManager::GetUserScore() const {
  if (!ActiveGame || !ActiveGame->Scoreboard) return 0;
  const ScoreboardData& board = *ActiveGame->Scoreboard;
  return IsUserHome(*ActiveGame) ? board.HomeTeamScore : board.VisitingTeamScore;
}

// Here -1 means no game at all, which callers must tell apart from an opponent with 0 runs.
int AppManager::GetOpScore() const {
  if (!ActiveGame) return -1;
  if (!ActiveGame->Scoreboard) return 0;
  const ScoreboardData& board = *ActiveGame->Scoreboard;
  return IsUserHome(*ActiveGame) ? board.VisitingTeamScore : board.HomeTeamScore;
}

// True when the user's list of used pitchers is absent, empty or holds only zeros; a single
// nonzero id makes it false.
bool AppManager::IsCompleteGame() const {
  if (!ActiveGame) return false;
  const std::shared_ptr<TeamData>& user =
      IsUserHome(*ActiveGame) ? ActiveGame->HomeTeam : ActiveGame->VisitingTeam;
  if (!user) return false;
  const auto& used = user->UsedPitchers;
  return !used || std::all_of(used->begin(), used->end(), [](int id) { return id == 0; });
}

void AppManager::SetResult(int type, int rank, int winNum, bool isFinal, bool isShort) const {
  const Career career = Career::Current();
  if (!career) return;
  // A new record replaces the previous one, so only the latest result is kept.
  career.team->matchResult =
      std::make_shared<MatchResultData>(MatchResultData{type, rank, winNum, isFinal, isShort});
}

void AppManager::SetResult(int type, int rank, bool isShort) const {
  SetResult(type, rank, 0, false, isShort);
}

void AppManager::SetResult(int type, int rank) const { SetResult(type, rank, 0, false, false); }

bool AppManager::ShouldLevelUp() const {
  const Career career = Career::Current();
  return career && career.team->levelDataAndDailyTask.ShouldLevlUp();
}

RewardData AppManager::GetGameReward(bool isWin) const {
  // About one game in ten gives entry 9 of the reward packs instead of money, won or lost.
  if (sv::Random::value() > 0.9f) return StorageManager->RewardsPackDataList.GetReward(9);
  std::optional<EMatchType> type;
  int factor = kInnings;
  // A running game supplies its own type and innings. Otherwise the shell supplies the type and
  // nine innings are assumed; with neither, the type stays empty and no difficulty bonus is paid.
  if (ActiveGame) {
    type = ActiveGame->Matchup;
    factor = ActiveGame->ScheduledInnings();
  } else if (const ShellBridge* shell = ShellBridge::Current()) {
    type = shell->gameMatchType();
  }
  const Career career = Career::Current();
  int difficulty = 0;
  if (career && type) {
    switch (*type) {
      case EMatchType::QuickGame: difficulty = career.team->quickData.difficulty; break;
      case EMatchType::LeagueGame: difficulty = career.team->seasonDiffNum; break;
      case EMatchType::CupGame: difficulty = career.team->cupDiffNum; break;
    }
  }
  const auto& bonuses = GlobeData::GameDiffcultRewradNum;
  const int bonus =
      type ? bonuses[static_cast<size_t>(std::clamp(difficulty, 0, int(bonuses.size()) - 1))] : 0;
  // Nine innings with a bonus of 20 pay 9 * 120 = 1080 for a win and 9 * 70 = 630 for a loss.
  return RewardData{3, 0, factor * (bonus + (isWin ? 100 : 50))};
}

// The difficulty multiplier in tenths, which keeps the callers in integers: difficulty 1 gives 10
// (times 1.0), difficulty 3 gives 14 (times 1.4). Callers must divide by 10.
int AppManager::SeasonRewardTenths() const {
  const Career career = Career::Current();
  const int difficulty = career ? career.team->seasonDiffNum : 1;
  return (difficulty - 1) * 2 + 10;
}

RewardData AppManager::GetRegularSeasonMoney(int winNum, bool isShort) const {
  const int perWin = isShort ? (winNum < 4    ? 50
                                : winNum <= 6 ? 75
                                              : 100)
                             : (winNum <= 10   ? 50
                                : winNum <= 20 ? 75
                                               : 100);
  // Dividing last keeps the tenths: 5 wins in a short season at difficulty 3 pay 14 * 5 * 75 / 10
  // = 525.
  return RewardData{3, 0, SeasonRewardTenths() * winNum * perWin / 10};
}

RewardData AppManager::GetRegularSeasonAuto(int winNum, bool isShort) const {
  // A uniform count between the two ends, both included.
  const auto between = [](int low, int high) { return sv::Random::Range(low, high + 1); };
  int tickets = 0;
  if (isShort) {
    tickets = winNum < 4 ? 1 : winNum <= 6 ? between(1, 3) : between(2, 4);
  } else {
    tickets = winNum <= 10 ? between(2, 4) : winNum <= 20 ? between(4, 6) : between(8, 10);
  }
  return RewardData{0, 1, tickets};
}

RewardData AppManager::GetPlayoffsGem(int rank, bool isShort) const {
  static constexpr std::array<int, 4> kShort = {10, 15, 20, 40};
  static constexpr std::array<int, 4> kLong = {50, 75, 100, 200};
  // Ranks 1 to 3 are the play-off round lost in; anything else, including the champion's 4, takes
  // the last column. Rank 2 of a long season at difficulty 2 pays 12 * 75 / 10 = 90.
  const size_t place = rank >= 1 && rank <= 3 ? static_cast<size_t>(rank - 1) : 3;
  const int base = (isShort ? kShort : kLong)[place];
  return RewardData{2, 0, SeasonRewardTenths() * base / 10};
}

RewardData AppManager::GetPlayoffsReward() const {
  // The five prize classes in order: draft picks of packs 1, 2, 3, a heat wrap, a drink.
  static constexpr std::array<RewardData, 5> kPrizes = {RewardData{1, 1, 1}, RewardData{1, 2, 1},
                                                        RewardData{1, 3, 1}, RewardData{0, 2, 1},
                                                        RewardData{0, 3, 1}};
  const Career career = Career::Current();
  const auto& table = GlobeData::PlayoffsRewardProb;
  const int difficulty = career ? career.team->seasonDiffNum : 1;
  // Difficulty counts from 1 and rows from 0; a difficulty beyond the table uses its last row.
  const auto& row = table[static_cast<size_t>(std::clamp(difficulty, 1, int(table.size())) - 1)];
  const float draw = sv::Random::value();
  float sum = 0;
  for (size_t k = 0; k < kPrizes.size(); ++k) {
    sum += row[k];
    // Picks the first prize whose running sum reaches the draw: in a row starting 0.4, 0.3 a draw
    // of 0.5 takes the second.
    if (sum >= draw) return kPrizes[k];
  }
  // Covers a row whose sum stays below the draw, for instance through float rounding.
  return kPrizes.back();
}

int AppManager::GetVitality(int pitcherId) const {
  const PlayerData* pitcher = StorageManager->PitcherDataList.getByID(pitcherId);
  if (!pitcher) return 0;
  const int perPoint = pitcher->PlayerPosition == EPlayerPosition::Starter ? 16 : 8;
  // Multiplying before the integer division loses less: Vitality 7 gives a starter 112 / 5 = 22,
  // where dividing first would give 16.
  return perPoint * pitcher->Vitality / 5;
}

void AppManager::SetNotification() {
  if (!instance) return;
  const Career career = Career::Current();
  if (!career) return;
  const auto& texts = Platform::notification;
  // Without stadium data no call is made, so the field notification keeps its earlier state.
  if (const auto& field = career.team->stadiumData) {
    Platform::setNotification(static_cast<int>(Platform::Notification::FieldReward),
                              field->IsReady(), 0, texts[0]);
  }
  Platform::setNotification(static_cast<int>(Platform::Notification::DailyReward),
                            Platform::GetBonusDayCount() != -1, 0, texts[1]);
  Platform::setNotification(static_cast<int>(Platform::Notification::HintLogin), false, 0,
                            texts[2]);
}

}  // namespace baseball
