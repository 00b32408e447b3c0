/*
 * Feeds game events into the team's level and daily tasks and checks which of them gain progress,
 * complete or stay untouched. The setup replaces the level and daily tables with small ones whose
 * targets are easy to reach, and pins the three active daily tasks. Tests then either send an
 * event straight to the tasks, or pass a behaviour or a batting result, which is turned into
 * several events first. Progress and completion flags live in the team's task record and carry
 * over from one call to the next, so the order of events within a test matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/baseball/foundation/fixtures/CareerFixture.h"
#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/common/GlobeData.h"

namespace baseball::testing {
namespace {

using K = ETask;
using R = EHitResult;

// One task condition of a table row: kind and up to three parameters ("" leaves one out).
struct Cond {
  // Written to the table as its number.
  K kind;
  // Kept as text so that a parameter left out differs from a parameter of 0.
  std::string p1 = "", p2 = "", p3 = "";
};

// The leading space lets results be joined directly, and an empty value adds nothing at all.
std::string Attr(const std::string& name, const std::string& value) {
  return value.empty() ? "" : " " + name + "=\"" + value + "\"";
}

// Level n's three tasks are row n; row 0 is never used.
std::string LevelTable(const std::vector<std::vector<Cond>>& levels) {
  // The empty row 0 keeps row numbers equal to level numbers, which start at 1.
  std::string xml = "<LevelDataList><LevelData id=\"0\"/>";
  for (size_t n = 0; n < levels.size(); ++n) {
    xml += "<LevelData id=\"" + std::to_string(n + 1) + "\"";
    for (size_t c = 0; c < levels[n].size(); ++c) {
      // Attribute names count the conditions from 1. A first condition of {WinGame, 2, 2} writes
      // con1Para1 and con1Para2 and leaves con1Para3 out.
      const std::string k = std::to_string(c + 1);
      const Cond& cond = levels[n][c];
      xml += Attr("upgradeCon" + k, std::to_string(static_cast<int>(cond.kind))) +
             Attr("con" + k + "Para1", cond.p1) + Attr("con" + k + "Para2", cond.p2) +
             Attr("con" + k + "Para3", cond.p3);
    }
    xml += " reward1Type=\"3\" reward1Count=\"100\"/>";
  }
  return xml + "</LevelDataList>";
}

// Twenty daily tasks: the given ones first, the rest "play 99 games".
std::string DailyTable(const std::vector<Cond>& first) {
  // All twenty rows must exist, because a renewal may draw any id up to 19.
  std::string xml = "<DailyTaskDataList>";
  for (int id = 0; id < 20; ++id) {
    // The filler's target of 99 is far beyond what a test plays, so such a task does not complete
    // by accident.
    const Cond cond = id < static_cast<int>(first.size()) ? first[static_cast<size_t>(id)]
                                                          : Cond{K::Behavior, "99", "2", ""};
    xml += "<DailyTaskData id=\"" + std::to_string(id) + "\"" +
           Attr("TaskType", std::to_string(static_cast<int>(cond.kind))) +
           Attr("TaskPara1", cond.p1) + Attr("TaskPara2", cond.p2) + Attr("TaskPara3", cond.p3) +
           " RewardPackId=\"10\"/>";
  }
  return xml + "</DailyTaskDataList>";
}

class TaskEvents : public CareerTest {
 protected:
  void SetUp() override {
    // The base setup has to come first, as the lines below use the fixture's tables and team.
    CareerTest::SetUp();
    // Parameter order depends on the kind. WinGame gives its target first and then the filter,
    // whereas BehaviorGame gives the kind of game, the target and the behaviour, and
    // ScoresByBehavior gives the scoring code before the target.
    ASSERT_TRUE(tables().LoadTable(
        "LevelDataList",
        LevelTable({
            // 1: two cup wins; one win of any kind; three hits (7) in one league game.
            {{K::WinGame, "2", "2"}, {K::WinGame, "1", "0"}, {K::BehaviorGame, "1", "3", "7"}},
            // 2: a strikeout after exactly three strike pitch types; reach the final; win the
            // title.
            {{K::PitchesStrikeOut, "3"}, {K::SeasonRank, "1"}, {K::SeasonRank, "0"}},
            // 3: reach the cup final; a shutout; five runs in one game.
            {{K::CupRound, "4"}, {K::Shutout}, {K::ScoresPerGame, "5"}},
            // 4: ten runs; four home-run runs; two draft picks of any pack.
            {{K::Scores, "10"}, {K::ScoresByBehavior, "3", "4"}, {K::Draft, "2", "0"}},
        })));
    ASSERT_TRUE(tables().LoadTable(
        "DailyTaskDataList",
        DailyTable({
            {K::Behavior, "2", "12"},           // 0: two strikeouts
            {K::BehaviorIn2Strike, "1", "8"},   // 1: a single with two strikes
            {K::BehaviorInFallOut, "1", "22"},  // 2: a walk with three balls
            {K::BehaviorGame, "0", "2", "20"},  // 3: two fouls in one game of any kind
        })));
    // Fixes which rows are active, so the tests do not depend on a random draw.
    tasks().dailyTaskID = {0, 1, 2};
  }

  MyLevelDataAndDailyTask& tasks() { return team().levelDataAndDailyTask; }
  // A filter left at -1 means the event carries none.
  void Event(K kind, int count, int p1 = -1, int p2 = -1) {
    tasks().UpdateLevelUpAndDailyTask(kind, count, p1, p2);
  }
  // Copies the flags into a vector so that the three can be compared in one check.
  std::vector<bool> LevelFlags() {
    return {tasks().flagLevelTask.begin(), tasks().flagLevelTask.end()};
  }
};

TEST_F(TaskEvents, FiltersMustMatchBothNumbersAndACompletionIsLoggedOnce) {
  Event(K::WinGame, 1, 0);
  // The 3 equals neither the 2 nor the 0 that the two win tasks ask for, so the first task stays
  // at zero.
  Event(K::WinGame, 1, 3);  // a quick-game win
  EXPECT_EQ(LevelFlags(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(tasks().numLevelTask[0], 0);
  Event(K::WinGame, 1, 2);
  // The extra 5 makes the event differ from the task, which has no second filter, so progress
  // stays at 1.
  Event(K::WinGame, 1, 2, 5);  // a second filter that the task does not ask for
  EXPECT_EQ(tasks().numLevelTask[0], 1);
  Event(K::WinGame, 1, 2);
  EXPECT_TRUE(tasks().flagLevelTask[0]);
  Event(K::WinGame, 1, 2);
  EXPECT_EQ(tasks().numLevelTask[0], 3);  // progress keeps counting
  // The completion line appears once, although another matching win arrived after the task was
  // done.
  EXPECT_EQ(sv::Debug::Count("Level LevelLevel 10"), 1u);
  EXPECT_EQ(sv::Debug::Count("Level LevelLevel 11"), 1u);
  // Counts the finished tasks: both win tasks are done, the hit task is still open.
  EXPECT_EQ(tasks().GetTaskNum(), 2);
}

TEST_F(TaskEvents, AGameTaskNeedsItsBehavioursWithinOneGame) {
  StartGame(EMatchType::LeagueGame);
  tasks().UpdateBehavior(1, 7);
  tasks().UpdateBehavior(1, 7);
  EXPECT_EQ(tasks().numLevelTask[2], 2);
  EXPECT_EQ(tasks().GetNumLevelTask(2), 0);  // shown as 0: it counts within a game
  // Starts the count of a new game. Two hits before and two after would make four if they were
  // added up, but the target of three must be met within one game.
  tasks().InitBehaviorGame();
  tasks().UpdateBehavior(1, 7);
  tasks().UpdateBehavior(1, 7);
  EXPECT_FALSE(tasks().flagLevelTask[2]);
  tasks().UpdateBehavior(1, 7);
  EXPECT_TRUE(tasks().flagLevelTask[2]);
  // Hits in a cup game never reach the league task.
  tasks().levelNum = 1;
  // Clears the flags and progress left by the league game, so the check below starts from an open
  // task.
  tasks().InitLevel();
  StartGame(EMatchType::CupGame);
  // Five hits would be enough for the target of 3, so only the game filter can hold the task back.
  for (int i = 0; i < 5; ++i) tasks().UpdateBehavior(1, 7);
  EXPECT_FALSE(tasks().flagLevelTask[2]);
}

TEST_F(TaskEvents, ThresholdExactAndRankKindsJudgeTheCountAlone) {
  tasks().levelNum = 2;
  // This kind wants exactly its target: 4 misses a target of 3 even though it is larger.
  Event(K::PitchesStrikeOut, 4);
  EXPECT_FALSE(tasks().flagLevelTask[0]);
  Event(K::PitchesStrikeOut, 3);
  EXPECT_TRUE(tasks().flagLevelTask[0]);
  // A smaller rank is the better one, so here the title task with target 0 stays open.
  Event(K::SeasonRank, 1);  // lost the final: reaches target 1, not target 0
  EXPECT_EQ(LevelFlags(), (std::vector<bool>{true, true, false}));
  Event(K::SeasonRank, 0);
  EXPECT_TRUE(tasks().ShouldLevlUp());

  // Moves to the next level and clears the three tasks, so the events that follow are judged
  // against row 3.
  tasks().SetLevelUp();
  EXPECT_EQ(tasks().levelNum, 3);
  EXPECT_EQ(tasks().GetTaskNum(), 0);
  // Here reaching the target is enough: 3 falls short of 4, while 5 passes.
  Event(K::CupRound, 3);
  EXPECT_FALSE(tasks().flagLevelTask[0]);
  Event(K::CupRound, 5);  // the title also reaches the final
  EXPECT_TRUE(tasks().flagLevelTask[0]);
  // A shutout has no target, so the event completes the task whatever its count.
  Event(K::Shutout, -1);
  EXPECT_TRUE(tasks().flagLevelTask[1]);
  Event(K::ScoresPerGame, 4);
  Event(K::ScoresPerGame, 4);
  EXPECT_FALSE(tasks().flagLevelTask[2]);  // runs of two games never add up
  // A game below the target leaves no progress behind, which is why two games of 4 cannot reach 5.
  EXPECT_EQ(tasks().numLevelTask[2], 0);
  Event(K::ScoresPerGame, 5);
  EXPECT_TRUE(tasks().flagLevelTask[2]);
}

TEST_F(TaskEvents, RunsAddUpOverPlaysAndAutomaticGamesAndADoneTaskStaysDone) {
  tasks().levelNum = 4;
  Event(K::Scores, 3);
  Event(K::Scores, 6);  // an automatic game's runs
  EXPECT_FALSE(tasks().flagLevelTask[0]);
  // 3 + 6 stops at 9, one short, and this run brings the total to the target of 10.
  Event(K::Scores, 1);
  EXPECT_TRUE(tasks().flagLevelTask[0]);
  Event(K::ScoresByBehavior, 2, 3);
  // Scoring code 1 is not the 3 the task asks for; the target of 4 is made up of the two events
  // with code 3.
  Event(K::ScoresByBehavior, 5, 1);  // singles
  Event(K::ScoresByBehavior, 2, 3);
  EXPECT_TRUE(tasks().flagLevelTask[1]);
  Event(K::Draft, 1, 0);
  Event(K::Draft, 1, 3);
  Event(K::Draft, 1, 0);
  EXPECT_TRUE(tasks().flagLevelTask[2]);
  // A negative count may lower the progress, but it must not take back a completion.
  Event(K::Scores, -50);
  EXPECT_TRUE(tasks().flagLevelTask[0]);
}

TEST_F(TaskEvents, FromTheLastLevelOnOnlyTheDailyTasksCount) {
  // At the top level there is nothing left to level up to, so the same events must pass by the
  // level tasks without an error and still reach the daily ones.
  tasks().levelNum = GlobeData::MaxLevel;
  tasks().UpdateBehavior(1, 12);
  tasks().UpdateBehavior(1, 12);
  EXPECT_EQ(LevelFlags(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(tasks().flagDailyTask[0]);
  EXPECT_EQ(sv::Debug::Count("Task TaskComplete 0"), 1u);
  EXPECT_EQ(test::ErrorLines(), 0u);
}

// The numbers of the Behavior events and every event of another kind (BehaviorGame and the
// count flavours left out) that one play raised.
struct PlayEvents {
  // In the order they were raised.
  std::vector<int> behaviours;
  // Whole entries, so that counts and filters are compared as well.
  std::vector<TaskEventLog::Entry> others;
};

// Each behaviour is raised again in per-game and count-related forms. Dropping those here keeps
// the expected lists short; another test checks them.
PlayEvents Split(const TaskEventLog& log) {
  PlayEvents play;
  for (const auto& e : log.events) {
    const K kind = std::get<0>(e);
    if (kind == K::Behavior) {
      // An entry holds kind, count and two filters, so position 2 is the first filter, the
      // behaviour's number.
      play.behaviours.push_back(std::get<2>(e));
    } else if (kind != K::BehaviorGame && kind != K::BehaviorIn2Strike &&
               kind != K::BehaviorInFallOut) {
      play.others.push_back(e);
    }
  }
  return play;
}

// Behaviour 0 opens each batting play and the more specific ones follow. Lists are compared as a
// whole, so a changed order fails just like a missing event.
TEST_F(TaskEvents, EachBattingResultRaisesItsBehavioursThenItsRuns) {
  struct Case {
    R result;
    std::vector<int> behaviours;
    // 0 is a real code, used by the sacrifice bunt, which is why -1 has to mark its absence.
    int scoringCode;  // -1 none
  };
  const std::vector<Case> cases = {
      {R::HomeRun, {0, 10, 7}, 3},
      {R::Double, {0, 9, 7}, 2},
      {R::Single, {0, 8, 7}, 1},
      {R::Lineout, {0, 28}, -1},
      {R::ErrorOneBaseOnFlyBall, {0, 19}, 4},
      {R::ErrorOneBaseOnGrounderField, {0, 19}, 4},
      {R::Walk, {0, 22}, -1},
      {R::Foul, {0, 20}, -1},
      {R::SafeGoingForExtraBase, {0, 25}, -1},
      {R::SafeOnSteal, {0, 13}, -1},
      {R::BuntPopout, {0, 14}, -1},
      {R::FoulBunt, {0, 20, 14}, -1},
      {R::SingleOnBunt, {0, 8, 7, 27, 14}, 1},
      {R::InfieldSingle, {0, 8, 7, 17}, 1},
      {R::InfieldSingleInHole, {0, 8, 7, 17}, 1},
      {R::SacrificeBuntRunnersAdvance, {0, 14}, 0},
      {R::HitByPitch, {0, 23}, -1},
      {R::FlyOut, {0}, -1},
      {R::None, {0}, -1},
  };
  // Decides whether a result is judged as the user's batting or pitching.
  match->userBats = true;
  for (const Case& c : cases) {
    TaskEventLog log;
    tasks().UpdateByHitResult(c.result, 2, false, false, false, false);
    const PlayEvents play = Split(log);
    EXPECT_EQ(play.behaviours, c.behaviours) << static_cast<int>(c.result);
    // The two runs are reported for each result, even a walk or a foul; the second event comes
    // only when the result has a scoring code.
    std::vector<TaskEventLog::Entry> runs = {{K::Scores, 2, -1, -1}};
    if (c.scoringCode >= 0) runs.emplace_back(K::ScoresByBehavior, 2, c.scoringCode, -1);
    EXPECT_EQ(play.others, runs) << static_cast<int>(c.result);
  }
}

// The same results mean something else when the user pitches: a walk raises 21 here and 22 at bat.
// Behaviour 1 opens each play, and the run passed in raises no score event.
TEST_F(TaskEvents, EachPitchingResultRaisesItsEvents) {
  struct Case {
    R result;
    // The double play flag separates two otherwise equal ground outs: with it behaviour 18 is
    // raised, without it just the opening 1.
    bool basesLoaded, doublePlay, strike;
    std::vector<int> behaviours;
    std::vector<TaskEventLog::Entry> others;
  };
  const std::vector<Case> cases = {
      {R::Strikeout,
       true,
       false,
       false,
       {1, 12},
       {{K::PitchesStrikeOut, 3, -1, -1}, {K::StrikeOutInBasesLoaded, 1, -1, -1}}},
      {R::Strikeout, false, false, false, {1, 12}, {{K::PitchesStrikeOut, 3, -1, -1}}},
      {R::GroundOutPossibleDP, false, true, false, {1, 18}, {}},
      {R::GroundOutPossibleDP, false, false, false, {1}, {}},
      {R::Walk, false, false, false, {1, 21}, {}},
      {R::OutOnPickoff, false, false, false, {1, 15}, {}},
      {R::None, false, false, true, {1, 11}, {}},
      {R::None, false, false, false, {1}, {}},
      {R::HomeRun, false, false, false, {1}, {}},
  };
  match->userBats = false;
  // This number comes back as the count of the strikeout event, which the exact-match task
  // compares with its target.
  match->strikePitchTypes = 3;
  for (const Case& c : cases) {
    // Set for each case, because the match is shared and a strike would otherwise carry over into
    // the next one.
    match->strike = c.strike;
    TaskEventLog log;
    tasks().UpdateByHitResult(c.result, 1, false, false, c.basesLoaded, c.doublePlay);
    const PlayEvents play = Split(log);
    EXPECT_EQ(play.behaviours, c.behaviours) << static_cast<int>(c.result);
    EXPECT_EQ(play.others, c.others) << static_cast<int>(c.result);
  }
}

TEST_F(TaskEvents, TheBehaviourFamilyCarriesTheCountFlagsAndTheGamesFilter) {
  StartGame(EMatchType::CupGame);
  match->userBats = true;
  TaskEventLog log;
  tasks().UpdateByHitResult(R::Single, 0, true, true, false, false);
  // Each behaviour is raised twice per game: once with 0 for a game of any kind and once with the
  // number of this kind, 2 for the cup.
  EXPECT_TRUE(log.Has(K::BehaviorGame, 1, 0, 8));
  EXPECT_TRUE(log.Has(K::BehaviorGame, 1, 2, 8));
  EXPECT_TRUE(log.Has(K::BehaviorIn2Strike, 1, 8));
  EXPECT_TRUE(log.Has(K::BehaviorInFallOut, 1, 8));
  // Active daily task 1 asks for one behaviour 8 with two strikes, so this single play completes
  // it.
  EXPECT_TRUE(tasks().flagDailyTask[1]);
  // Without a match there is no play to judge.
  sv::Object::Destroy(match->gameObject());
  // The step lets the destruction take effect before the next play is reported.
  app->Step();
  TaskEventLog none;
  tasks().UpdateByHitResult(R::HomeRun, 1, false, false, false, false);
  EXPECT_TRUE(none.events.empty());
  EXPECT_TRUE(sv::Debug::Contains("no match is running"));
}

// Both hours of the 14th lead to 4:00 on the 15th. At 2:00 the same day's 4:00 is still ahead, but
// it is not chosen.
TEST_F(TaskEvents, DailyTasksRenewAtFourTheNextMorningWhateverTheHour) {
  for (int hour : {2, 23}) {
    SetClock(Clock::Ticks(2024, 5, 14, hour, 0));
    tasks().updateTime = 0;           // a new record is due at once
    tasks().flagDailyTask[0] = true;  // done, never collected: lost at the renewal
    tasks().numDailyTask[0] = 7;
    ASSERT_TRUE(tasks().ShouldUpdateDailyTask());
    tasks().UpdateDailyTask();
    EXPECT_EQ(tasks().updateTime, Clock::Ticks(2024, 5, 15, 4, 0)) << hour;
    EXPECT_FALSE(tasks().flagDailyTask[0]);
    EXPECT_EQ(tasks().numDailyTask[0], 0);
    // Each place draws from its own range, 0 to 6, 7 to 12 and 13 to 19, so the three tasks can
    // never be the same.
    EXPECT_GE(tasks().dailyTaskID[0], 0);
    EXPECT_LE(tasks().dailyTaskID[0], 6);
    EXPECT_GE(tasks().dailyTaskID[1], 7);
    EXPECT_LE(tasks().dailyTaskID[1], 12);
    EXPECT_GE(tasks().dailyTaskID[2], 13);
    EXPECT_LE(tasks().dailyTaskID[2], 19);
    for (const auto& reward : tasks().rewardDailyTask) ASSERT_TRUE(reward);
    EXPECT_EQ(tasks().flagCollect, (std::vector<bool>{false, false, false}));
  }
  // The renewal time itself is not yet due; one tick later it is. Both passes of the loop left the
  // same time behind, so the check does not depend on the last hour.
  SetClock(Clock::Ticks(2024, 5, 15, 4, 0));
  EXPECT_FALSE(tasks().ShouldUpdateDailyTask());
  SetClock(Clock::Ticks(2024, 5, 15, 4, 0) + 1);
  EXPECT_TRUE(tasks().ShouldUpdateDailyTask());
}

TEST_F(TaskEvents, BadgeCountsOfCollectableTasksAndAchievements) {
  // Of the three, the first is done and already collected, the second is done and waiting, and the
  // third is not done, so one is counted.
  tasks().flagDailyTask = {true, true, false};
  tasks().flagCollect = {true, false, true};
  EXPECT_EQ(tasks().GetDailyCollectNum(), 1);
  MyAchievementData& achievements = team().achievementData;
  // The first achievement has 2 against 1 collected and leaves one, the second has 1 against 1 and
  // leaves none. The third would add more, but the table loaded below ends after two rows.
  achievements.lockNum[0] = 2;
  achievements.collcetNum[0] = 1;
  achievements.lockNum[1] = 1;
  achievements.collcetNum[1] = 1;
  achievements.lockNum[2] = 3;  // beyond the achievement table's rows: not counted
  ASSERT_TRUE(tables().LoadTable("AchievementDataList", R"(<AchievementDataList>
      <AchievementData id="0"/><AchievementData id="1"/></AchievementDataList>)"));
  EXPECT_EQ(achievements.GetCollcetNum(), 1);
}

}  // namespace
}  // namespace baseball::testing
