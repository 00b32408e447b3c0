/*
 * Turns play results and other game events into progress on three level tasks and three daily
 * tasks. UpdateByHitResult stores the count flags, then picks the batting or pitching events,
 * which mostly pass through UpdateBehavior and end in UpdateLevelUpAndDailyTask. There each event
 * is announced and judged by Completes against the tasks in the tables. Done flags are only set by
 * judging; InitLevel and InitDaily clear them. The three slots of the level and daily arrays run
 * in parallel, so one index means the same task in each.
 */
#include "baseball/foundation/save/MyLevelDataAndDailyTask.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "baseball/foundation/common/Clock.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/common/MatchPlayView.h"
#include "baseball/foundation/common/Flurry.h"
#include "baseball/foundation/save/GameData.h"
#include "baseball/foundation/save/GameHost.h"
#include "baseball/foundation/save/RecordCodec.h"
#include "baseball/foundation/tables/DataTables.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/foundation/tables/TaskStats.h"
#include "platform/log/Debug.h"
#include "platform/math/Random.h"

namespace baseball {
namespace {

using LevelTasks = std::array<TaskStats, MyLevelDataAndDailyTask::TaskCount>;

// The daily tasks are drawn one from each band of row ids: [0, 7), [7, 13), [13, 20).
constexpr std::array<int, 4> kDailyBands = {0, 7, 13, 20};
constexpr int kRenewalHour = 4;

// A lookup in the task tables; none (logged) when the tables are absent or lack the row.
template <class F>
auto FromTables(const char* what, F&& lookup)
    -> std::optional<decltype(lookup(std::declval<const DataTables&>()))> {
  const DataTables* tables = DataTables::Current();
  // Absent tables give none without a log line; only a TableError is caught and logged.
  if (!tables) return std::nullopt;
  try {
    return lookup(*tables);
  } catch (const TableError& error) {
    sv::Debug::LogError(std::string("MyLevelDataAndDailyTask: ") + what + ": " + error.what());
    return std::nullopt;
  }
}

std::optional<LevelTasks> LevelTasksOf(int levelNum) {
  const auto tasks = FromTables(
      "level tasks", [&](const DataTables& t) { return t.LevelDataList.GetLevelUp(levelNum); });
  // The table lookup itself returns an optional, so the two layers are flattened into one here.
  return tasks ? *tasks : std::nullopt;
}

std::optional<TaskStats> DailyTaskOf(int id) {
  return FromTables("daily task",
                    [&](const DataTables& t) { return t.DailyTaskDataList.GetDailyTask(id); });
}

bool Is(ETask kind, std::initializer_list<ETask> kinds) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Judges one task on one event; true when the event completes it. Counting kinds add the count
// when both filters match; threshold kinds keep no progress.
bool Completes(const TaskStats& task, int count, int p1, int p2, int& progress) {
  using K = ETask;
  // Progress goes on growing past the goal, so true comes back on later events too and the callers
  // check the done flag. With a goal of 3 and progress 2, a count of 1 completes the task.
  if (Is(task.task,
         {K::Behavior, K::BehaviorGame, K::Scores, K::ScoresByBehavior, K::BehaviorIn2Strike,
          K::BehaviorInFallOut, K::StrikeOutInBasesLoaded, K::WinGame, K::Draft})) {
    if (task.num1 != p1 || task.num2 != p2) return false;
    progress += count;
    return progress >= task.statsNum;
  }
  // A single event must reach the goal by itself: with a goal of 5, events of 3 and 4 do not add
  // up.
  if (Is(task.task, {K::ScoresPerGame, K::ScoreInChallenge, K::HitStreakInChallenge,
                     K::ShutoutAndScores, K::CupRound})) {
    return count >= task.statsNum;
  }
  // For these kinds the event alone completes the task, whatever its count or filters.
  if (Is(task.task, {K::Shutout, K::RegluarSeason, K::SeasonFianl})) return true;
  // This needs the exact number: a goal of 3 is not met by a count of 4.
  if (task.task == K::PitchesStrikeOut) return count == task.statsNum;
  // A lower rank is better, so a goal of 3 is met by ranks 1, 2 and 3.
  if (task.task == K::SeasonRank) return task.statsNum >= count;
  return false;
}

// The match filter of the active game: league 1, cup 2, quick 3; none without a game.
std::optional<int> ActiveGameFilter() {
  const GameHost* host = GameHost::Current();
  const GameData* game = host ? host->ActiveGameData() : nullptr;
  if (!game) return std::nullopt;
  switch (game->Matchup) {
    case EMatchType::LeagueGame: return 1;
    case EMatchType::CupGame: return 2;
    case EMatchType::QuickGame: return 3;
  }
  // Reached when the match type is none of the three above; UpdateBehavior then sends only the
  // event with filter 0.
  return std::nullopt;
}

// The events of one play while the user bats, after behaviour 0: the behaviours, then the
// runs (Scores), then the way they came in (ScoresByBehavior) when the play has one.
struct BattingRow {
  std::vector<EHitResult> results;
  std::vector<int> behaviors;
  int scoringCode;  // -1: no ScoresByBehavior event
};

using R = EHitResult;
// A home run, for example, gives behaviours 10 and 7, then Scores, then ScoresByBehavior with code
// 3. A result with no row still gives behaviour 0 and Scores.
const std::vector<BattingRow> kBatting = {
    {{R::HomeRun}, {10, 7}, 3},
    {{R::Double}, {9, 7}, 2},
    {{R::Single}, {8, 7}, 1},
    {{R::Lineout}, {28}, -1},
    {{R::ErrorOneBaseOnFlyBall, R::ErrorOneBaseOnGrounderField}, {19}, 4},
    {{R::Walk}, {22}, -1},
    {{R::Foul}, {20}, -1},
    {{R::SafeGoingForExtraBase}, {25}, -1},
    {{R::SafeOnSteal}, {13}, -1},
    {{R::BuntPopout}, {14}, -1},
    {{R::FoulBunt}, {20, 14}, -1},
    {{R::SingleOnBunt}, {8, 7, 27, 14}, 1},
    {{R::InfieldSingle, R::InfieldSingleInHole}, {8, 7, 17}, 1},
    {{R::SacrificeBuntRunnersAdvance}, {14}, 0},
    {{R::HitByPitch}, {23}, -1},
};

// The pointer leads into the constant table, so it stays valid after the call; null means the
// result has no row.
const BattingRow* BattingRowOf(EHitResult result) {
  for (const BattingRow& row : kBatting) {
    if (std::find(row.results.begin(), row.results.end(), result) != row.results.end()) {
      return &row;
    }
  }
  return nullptr;
}

}  // namespace

// Listeners are told first, so they see the progress and flags as they were before this event.
void MyLevelDataAndDailyTask::UpdateLevelUpAndDailyTask(ETask kind, int count, int p1, int p2) {
  OnTaskEvent.Raise(kind, count, p1, p2);
  JudgeLevelTasks(kind, count, p1, p2);
  JudgeDailyTasks(kind, count, p1, p2);
}

void MyLevelDataAndDailyTask::JudgeLevelTasks(ETask kind, int count, int p1, int p2) {
  const std::optional<LevelTasks> tasks = LevelTasksOf(levelNum);
  for (int i = 0; tasks && i < TaskCount; ++i) {
    const TaskStats& task = (*tasks)[static_cast<size_t>(i)];
    if (task.task != kind) continue;
    // Completes runs before the flag is tested, so progress still counts on a finished task while
    // the flag and the log event happen once.
    if (Completes(task, count, p1, p2, numLevelTask[static_cast<size_t>(i)]) &&
        !flagLevelTask[static_cast<size_t>(i)]) {
      flagLevelTask[static_cast<size_t>(i)] = true;
      // Level and slot share one number: level 12, slot 2 logs 122.
      LogFlurryEvent(Flurry::Level, FlurryType::LevelLevel, levelNum * 10 + i);
    }
  }
}

// Each slot is looked up by its own row id, and a slot whose row cannot be found is passed over.
// Collecting the reward is separate, so flagCollect is not touched.
void MyLevelDataAndDailyTask::JudgeDailyTasks(ETask kind, int count, int p1, int p2) {
  for (int i = 0; i < TaskCount; ++i) {
    const int id = dailyTaskID[static_cast<size_t>(i)];
    const std::optional<TaskStats> task = DailyTaskOf(id);
    if (!task || task->task != kind) continue;
    if (Completes(*task, count, p1, p2, numDailyTask[static_cast<size_t>(i)]) &&
        !flagDailyTask[static_cast<size_t>(i)]) {
      flagDailyTask[static_cast<size_t>(i)] = true;
      LogFlurryEvent(Flurry::Task, FlurryType::TaskComplete, id);
    }
  }
}

// BehaviorGame carries the match filter in p1 and the behaviour in p2, while the other kinds carry
// the behaviour in p1. Behaviour 7 in a cup game sends Behavior (7, -1), BehaviorGame (0, 7) and
// BehaviorGame (2, 7). A task has one filter value, so it counts at most one of the two
// BehaviorGame events.
void MyLevelDataAndDailyTask::UpdateBehavior(int count, int behavior) {
  UpdateLevelUpAndDailyTask(ETask::Behavior, count, behavior, -1);
  UpdateLevelUpAndDailyTask(ETask::BehaviorGame, count, 0, behavior);
  if (const std::optional<int> filter = ActiveGameFilter()) {
    UpdateLevelUpAndDailyTask(ETask::BehaviorGame, count, *filter, behavior);
  }
  // Both flags keep the values of the last UpdateByHitResult, also when this method is called
  // directly.
  if (isTwoStrike) UpdateLevelUpAndDailyTask(ETask::BehaviorIn2Strike, count, behavior, -1);
  if (isFallOut) UpdateLevelUpAndDailyTask(ETask::BehaviorInFallOut, count, behavior, -1);
}

void MyLevelDataAndDailyTask::UpdateByHitResult(EHitResult result, int runs, bool twoStrikes,
                                                bool threeBalls, bool basesLoaded,
                                                bool doublePlay) {
  // Set before any event goes out, because UpdateBehavior reads them while the play is judged.
  isFallOut = threeBalls;
  isTwoStrike = twoStrikes;
  const MatchPlayView* match = MatchPlayView::Current();
  if (!match) {
    sv::Debug::LogWarning("MyLevelDataAndDailyTask.UpdateByHitResult: no match is running");
    return;
  }
  if (match->IsUserBatting()) {
    BattingEvents(result, runs);
  } else {
    PitchingEvents(result, basesLoaded, doublePlay);
  }
}

void MyLevelDataAndDailyTask::BattingEvents(EHitResult result, int runs) {
  UpdateBehavior(1, 0);
  const BattingRow* row = BattingRowOf(result);
  if (row) {
    for (int behavior : row->behaviors) UpdateBehavior(1, behavior);
  }
  // Sent for scoreless plays too; a count of 0 adds nothing to progress.
  UpdateLevelUpAndDailyTask(ETask::Scores, runs, -1, -1);
  // Code 0 is a real code, used by the sacrifice bunt, so only negative codes are left out.
  if (row && row->scoringCode >= 0) {
    UpdateLevelUpAndDailyTask(ETask::ScoresByBehavior, runs, row->scoringCode, -1);
  }
}

void MyLevelDataAndDailyTask::PitchingEvents(EHitResult result, bool basesLoaded, bool doublePlay) {
  // Needs a running match; UpdateByHitResult has checked for one before calling.
  const MatchPlayView& match = *MatchPlayView::Current();
  if (result == R::Strikeout) {
    UpdateLevelUpAndDailyTask(ETask::PitchesStrikeOut, match.StrikePitchTypeCount(), -1, -1);
  }
  // Behaviour 1 goes out for each play while the user pitches, as behaviour 0 does while batting;
  // the switch adds the specific one.
  UpdateBehavior(1, 1);
  switch (result) {
    case R::GroundOutPossibleDP:
      if (doublePlay) UpdateBehavior(1, 18);
      break;
    case R::Walk: UpdateBehavior(1, 21); break;
    case R::Strikeout:
      UpdateBehavior(1, 12);
      if (basesLoaded) UpdateLevelUpAndDailyTask(ETask::StrikeOutInBasesLoaded, 1, -1, -1);
      break;
    case R::OutOnPickoff: UpdateBehavior(1, 15); break;
    // No result yet means only the pitch itself can count, and only when it was a strike.
    case R::None:
      if (match.WasPitchAStrike()) UpdateBehavior(1, 11);
      break;
    default: break;
  }
}

// Only the progress is cleared: a BehaviorGame task that is already done keeps its flag. A task
// that cannot be looked up keeps its progress.
void MyLevelDataAndDailyTask::InitBehaviorGame() {
  if (const std::optional<LevelTasks> tasks = LevelTasksOf(levelNum)) {
    for (int i = 0; i < TaskCount; ++i) {
      if ((*tasks)[static_cast<size_t>(i)].task == ETask::BehaviorGame) {
        numLevelTask[static_cast<size_t>(i)] = 0;
      }
    }
  }
  for (int i = 0; i < TaskCount; ++i) {
    const std::optional<TaskStats> task = DailyTaskOf(dailyTaskID[static_cast<size_t>(i)]);
    if (task && task->task == ETask::BehaviorGame) numDailyTask[static_cast<size_t>(i)] = 0;
  }
}

int MyLevelDataAndDailyTask::GetNumLevelTask(int i) const {
  if (i < 0 || i >= TaskCount) return 0;
  const std::optional<LevelTasks> tasks = LevelTasksOf(levelNum);
  // Progress of this kind lasts for one game only, so it is shown as 0 rather than as a running
  // total. When the lookup fails, the stored number is returned.
  if (tasks && (*tasks)[static_cast<size_t>(i)].task == ETask::BehaviorGame) return 0;
  return numLevelTask[static_cast<size_t>(i)];
}

int MyLevelDataAndDailyTask::GetNumDailyTask(int i) const {
  if (i < 0 || i >= TaskCount) return 0;
  const std::optional<TaskStats> task = DailyTaskOf(dailyTaskID[static_cast<size_t>(i)]);
  if (task && task->task == ETask::BehaviorGame) return 0;
  return numDailyTask[static_cast<size_t>(i)];
}

// Reads exactly TaskCount flags, so flagLevelTask must hold at least that many entries.
int MyLevelDataAndDailyTask::GetTaskNum() const {
  const auto first = flagLevelTask.begin();
  return static_cast<int>(std::count(first, first + TaskCount, true));
}

bool MyLevelDataAndDailyTask::ShouldLevlUp() const { return GetTaskNum() == TaskCount; }

// Does not check that the tasks are done; ShouldLevlUp answers that. The reset is needed because
// the slots now stand for the next level's tasks, which must not inherit old progress.
void MyLevelDataAndDailyTask::SetLevelUp() {
  levelNum += 1;
  InitLevel();
}

void MyLevelDataAndDailyTask::InitLevel() {
  std::fill(numLevelTask.begin(), numLevelTask.end(), 0);
  std::fill(flagLevelTask.begin(), flagLevelTask.end(), false);
}

// A new record has updateTime 0, so its first daily tasks are due at once.
bool MyLevelDataAndDailyTask::ShouldUpdateDailyTask() const {
  return Clock::LocalTicks() > updateTime;
}

void MyLevelDataAndDailyTask::UpdateDailyTask() {
  InitDaily();
  const int64_t tomorrow = Clock::LocalTicks() + GlobeData::dayTime;
  // Cutting off the remainder gives the midnight that starts tomorrow, then four hours are added.
  // Drawn on Monday at 15:00 or at 02:00, the tasks are due again on Tuesday at 04:00.
  updateTime = tomorrow - tomorrow % GlobeData::dayTime + kRenewalHour * GlobeData::hourTime;
  for (int i = 0; i < TaskCount; ++i) {
    const size_t band = static_cast<size_t>(i);
    // The bands do not overlap, so the three slots never hold the same task.
    dailyTaskID[band] = sv::Random::Range(kDailyBands[band], kDailyBands[band + 1]);
  }
  for (int i = 0; i < TaskCount; ++i) {
    // Looked up once per slot, so each task has its own reward object. A failed lookup leaves null
    // in the slot, which readers must allow for.
    const std::optional<RewardData> reward = FromTables(
        "daily reward",
        [](const DataTables& t) { return t.RewardsPackDataList.GetReward(RewardsPackDataList::DailyRewardPack); });
    rewardDailyTask[static_cast<size_t>(i)] =
        reward ? std::make_shared<RewardData>(*reward) : nullptr;
    // Cleared here because InitDaily resets only progress and done flags. Rewards not collected by
    // now are replaced.
    flagCollect[static_cast<size_t>(i)] = false;
  }
}

void MyLevelDataAndDailyTask::InitDaily() {
  std::fill(numDailyTask.begin(), numDailyTask.end(), 0);
  std::fill(flagDailyTask.begin(), flagDailyTask.end(), false);
}

int MyLevelDataAndDailyTask::GetDailyCollectNum() const {
  int count = 0;
  for (int i = 0; i < TaskCount; ++i) {
    // With done flags true, true, false and collected flags true, false, false, the count is 1.
    count += flagDailyTask[static_cast<size_t>(i)] && !flagCollect[static_cast<size_t>(i)];
  }
  return count;
}

const MemberList<MyLevelDataAndDailyTask>& MyLevelDataAndDailyTask::Members() {
  using L = MyLevelDataAndDailyTask;
  // The two-strike and three-ball flags are left out: they describe only the play being judged.
  static const MemberList<L> members = {
      SAVE_FIELD(L, levelNum),      SAVE_FIELD(L, flagLevelTask),   SAVE_FIELD(L, numLevelTask),
      SAVE_FIELD(L, flagDailyTask), SAVE_FIELD(L, flagCollect),     SAVE_FIELD(L, numDailyTask),
      SAVE_FIELD(L, dailyTaskID),   SAVE_FIELD(L, rewardDailyTask), SAVE_FIELD(L, updateTime)};
  return members;
}

}  // namespace baseball
