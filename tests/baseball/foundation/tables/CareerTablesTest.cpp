/*
 * Checks what the lookups of the level, daily-task, season, cup, star-weight, achievement and
 * reward-pack tables return for hand-written rows. Each test builds XML text, has
 * TableReader::Read turn it into a typed table, and compares lookups with values worked out from
 * the row's position or attributes. Rows are found by their order in the text, and some lookups
 * count from 0 while others count from 1. Faults surface at two moments: star weights and pack
 * items must be present at load, while a missing task parameter or entry fee throws TableError
 * only when it is asked for.
 */
#include <gtest/gtest.h>

#include <array>

#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/foundation/tables/TableReader.h"

namespace baseball {
namespace {

using test::TableXml;

// One condition of a level row and of a daily-task row, written the same way, so both tables'
// rules run on the same cases.
struct TaskCase {
  const char* task;
  const char* p1;  // nullptr: attribute absent
  const char* p2;
  const char* p3;
  // The same parameters land in different places by task kind: 3 and 10 give 3, -1, 10 after the
  // kind for task 2, but 10, -1, 3 for task 1.
  TaskStats stats;
  // Comes from p1 for tasks 1, 12 and 18 and from p2 for task 5; the other kinds in the cases have
  // a fixed target of 1.
  int target;
};

// The condition as one row element: the task under `kind`, the parameters under `params`.
std::string ConditionRow(const std::string& element, const std::string& kind,
                         const std::array<const char*, 3>& params, const TaskCase& c,
                         const std::string& rest) {
  std::string row = "<" + element + " " + kind + "=\"" + c.task + "\"";
  const char* values[] = {c.p1, c.p2, c.p3};
  for (int k = 0; k < 3; ++k) {
    // This tests the pointer, not the text, so a null parameter leaves the attribute out of the
    // row altogether.
    if (values[k]) row += std::string(" ") + params[k] + "=\"" + values[k] + "\"";
  }
  return row + rest + "/>";
}

std::string LevelRow(const TaskCase& c) {
  // Conditions two and three are task 0, which needs no parameters, so only the first condition
  // varies with the case.
  return ConditionRow("LevelData", "upgradeCon1", {"con1Para1", "con1Para2", "con1Para3"}, c,
                      " upgradeCon2=\"0\" upgradeCon3=\"0\"");
}

std::string DailyRow(const TaskCase& c) {
  return ConditionRow("DailyTaskData", "TaskType", {"TaskPara1", "TaskPara2", "TaskPara3"}, c, "");
}

void ExpectStats(const TaskStats& got, const TaskStats& want, const char* task) {
  EXPECT_EQ(got.task, want.task) << "task " << task;
  EXPECT_EQ(got.statsNum, want.statsNum) << "task " << task;
  EXPECT_EQ(got.num1, want.num1) << "task " << task;
  EXPECT_EQ(got.num2, want.num2) << "task " << task;
}

TEST(TaskRules, ConditionAndTargetByTaskKind) {
  // A -1 marks a value the kind has no parameter for, as in task 3 with its single 6. Kinds 20 and
  // -1 fit no rule: the number is kept as the task, the parameter 8 is ignored, the values are
  // zero and the target is 1, just as for tasks 0, 13 and 14.
  const TaskCase cases[] = {
      {"2", "3", "10", nullptr, {ETask::BehaviorGame, 3, -1, 10}, 1},
      {"1", "3", "10", nullptr, {ETask::Behavior, 10, -1, 3}, 3},
      {"13", "3", "10", nullptr, {ETask::Shutout, 0, 0, 0}, 1},
      {"5", "3", "7", "4", {ETask::ScoresByBehavior, 3, 4, 7}, 7},
      {"3", "6", nullptr, nullptr, {ETask::ScoresPerGame, -1, -1, 6}, 1},
      {"12", "2", "1", nullptr, {ETask::WinGame, 1, -1, 2}, 2},
      {"18", "4", "0", nullptr, {ETask::Draft, 0, -1, 4}, 4},
      {"19", "5", nullptr, nullptr, {ETask::CupRound, -1, -1, 5}, 1},
      {"17", "0", nullptr, nullptr, {ETask::SeasonRank, -1, -1, 0}, 1},
      {"0", nullptr, nullptr, nullptr, {ETask::Start, 0, 0, 0}, 1},
      {"14", nullptr, nullptr, nullptr, {ETask::RegluarSeason, 0, 0, 0}, 1},
      {"20", "8", nullptr, nullptr, {static_cast<ETask>(20), 0, 0, 0}, 1},
      {"-1", "8", nullptr, nullptr, {static_cast<ETask>(-1), 0, 0, 0}, 1},
  };
  for (const TaskCase& c : cases) {
    auto levels =
        TableReader::Read<LevelDataList>("<LevelDataList>" + LevelRow(c) + "</LevelDataList>");
    auto daily = TableReader::Read<DailyTaskDataList>("<DailyTaskDataList>" + DailyRow(c) +
                                                      "</DailyTaskDataList>");
    // GetLevelUp yields an optional set of three conditions, and the case sits in the first of
    // them. A daily row has one condition, so its stats come back directly.
    ExpectStats(levels.GetLevelUp(0)->at(0), c.stats, c.task);
    ExpectStats(daily.GetDailyTask(0), c.stats, c.task);
    EXPECT_EQ(levels.GetTotalNumofLevelUp(0, 0), c.target) << "task " << c.task;
    EXPECT_EQ(daily.GetTotalNumofTask(0), c.target) << "task " << c.task;
  }
}

// The required parameter is the one the target is taken from: the first for task 1, the second for
// task 5. Each row here has only the other one. Loading still succeeds, and both the stats and the
// target lookup throw afterwards.
TEST(TaskRules, MainParameterMustBePresent) {
  auto daily = TableReader::Read<DailyTaskDataList>(
      TableXml("DailyTaskDataList", "DailyTaskData",
               {{{"TaskType", "1"}, {"TaskPara2", "7"}}, {{"TaskType", "5"}, {"TaskPara1", "3"}}}));
  EXPECT_THROW(daily.GetDailyTask(0), TableError);
  EXPECT_THROW(daily.GetTotalNumofTask(0), TableError);
  EXPECT_THROW(daily.GetDailyTask(1), TableError);
  EXPECT_THROW(daily.GetTotalNumofTask(1), TableError);
}

TEST(LevelDataList, ConditionsTextsAndRewardsByLevel) {
  std::string rows;
  // Levels run from 0 to 49 and the level number is written into the texts and the first
  // condition, so a lookup that lands on a wrong row gives a visibly wrong value.
  for (int level = 0; level < 50; ++level) {
    std::string n = std::to_string(level);
    rows += "<LevelData upgradeCon1Des=\"one " + n + "\" upgradeCon2Des=\"two " + n +
            "\" upgradeCon3Des=\"three " + n + "\" upgradeCon1=\"12\" con1Para1=\"" + n +
            "\" con1Para2=\"0\"" + " upgradeCon2=\"1\" con2Para1=\"5\" con2Para2=\"7\"" +
            " upgradeCon3=\"4\" con3Para1=\"9\" reward1Type=\"3\"" +
            (level % 2 ? " reward1ID=\"40010002\" reward1Count=\"750\"" : "") + "/>";
  }
  auto levels = TableReader::Read<LevelDataList>("<LevelDataList>" + rows + "</LevelDataList>");
  // Past the last level this lookup returns an empty optional, whereas GetType(50) at the end of
  // the test throws for the same level.
  EXPECT_FALSE(levels.GetLevelUp(50).has_value());
  EXPECT_FALSE(levels.GetLevelUp(73).has_value());
  auto last = levels.GetLevelUp(49);
  ASSERT_TRUE(last.has_value());
  // Level 49 has con1Para1 49 and con1Para2 0; task 12 puts the second parameter first and the
  // first one last, hence 0, -1, 49.
  ExpectStats((*last)[0], {ETask::WinGame, 0, -1, 49}, "12");
  ExpectStats((*last)[1], {ETask::Behavior, 7, -1, 5}, "1");
  ExpectStats((*last)[2], {ETask::Scores, -1, -1, 9}, "4");
  EXPECT_EQ(levels.GetInfo(7, 1), "one 7");
  EXPECT_EQ(levels.GetInfo(7, 2), "two 7");
  EXPECT_EQ(levels.GetInfo(7, 3), "three 7");
  // GetInfo numbers the conditions from 1, and a number other than 1 or 2, here 0, falls through
  // to the third text.
  EXPECT_EQ(levels.GetInfo(7, 0), "three 7");
  // This lookup numbers the conditions from 0, unlike GetInfo: index 0 gives con1Para1, which is 7
  // at level 7, index 1 gives con2Para1, and index 5 falls through to the third condition's 9.
  EXPECT_EQ(levels.GetTotalNumofLevelUp(7, 0), 7);
  EXPECT_EQ(levels.GetTotalNumofLevelUp(7, 1), 5);
  EXPECT_EQ(levels.GetTotalNumofLevelUp(7, 5), 9);
  EXPECT_EQ(levels.GetType(3), 3);
  EXPECT_EQ(levels.GetId(3), 40010002);
  EXPECT_EQ(levels.GetNum(3), 750);
  // Level 4 has no reward id or count, and the absent attributes read as 0 instead of throwing.
  EXPECT_EQ(levels.GetId(4), 0);
  EXPECT_EQ(levels.GetNum(4), 0);
  EXPECT_THROW(levels.GetType(50), TableError);
}

std::string SeasonRows(int blocks) {
  std::string rows;
  for (int position = 0; position < 17 * blocks; ++position) {
    std::string n = std::to_string(position);
    // Name, difficulty, art id and OutfieldArms carry the row position, so they identify the row
    // that was read. The space inside ArtID also shows that blanks before a number are accepted.
    // The eight columns from HittingCoach to OutfieldHands hold 1 to 8 in every row, so they
    // identify the column instead.
    rows += "<SeasonData Name=\"team " + n + "\" TeamDifficulty=\"" + n + "\" District=\"" +
            std::to_string(position % 6) + "\" ArtID=\" " + n + "\" HittingCoach=\"1\"" +
            " BaseCoach=\"2\" Trainer=\"3\" PitchingCoach=\"4\" PitchCalling=\"5\"" +
            " CatcherArm=\"6\" InfieldHands=\"7\" OutfieldHands=\"8\" OutfieldArms=\"" + n + "\"/>";
  }
  return "<SeasonDataList>" + rows + "</SeasonDataList>";
}

TEST(SeasonDataList, BlocksOfSeventeenTeams) {
  auto season = TableReader::Read<SeasonDataList>(SeasonRows(3));
  // The first argument counts blocks from 1 and the second counts teams from 0, so the row is
  // (block - 1) * 17 + team. Block 2, team 0 is row 17, and block 3, team 4 is row 34 + 4 = 38.
  EXPECT_EQ(season.GetSeasonTeamName(2, 0), "team 17");
  EXPECT_EQ(season.GetSeasonTeamName(1, 16), "team 16");
  EXPECT_EQ(season.GetDifficulty(3, 4), 38);
  EXPECT_EQ(season.GetDistrict(2, 1), 18 % 6);
  EXPECT_EQ(season.GetArtId(1, 5), 5);
  // Categories 0 to 7 must follow the order of the columns written by SeasonRows, whose values are
  // 1 to 8; reordering the enum would break this match.
  for (int u = 0; u < 8; ++u) {
    EXPECT_EQ(season.GetUpgradeLevel(2, 3, static_cast<EUpgradeCategory>(u)), u + 1);
  }
  EXPECT_EQ(season.GetUpgradeLevel(2, 3, EUpgradeCategory::OutfieldArms), 20);
  EXPECT_EQ(season.GetUpgradeLevel(2, 3, static_cast<EUpgradeCategory>(9)), 0);
  // An unknown upgrade reads no row, not even one beyond the table.
  EXPECT_EQ(season.GetUpgradeLevel(9, 0, static_cast<EUpgradeCategory>(-1)), 0);
  // Three blocks fill rows 0 to 50, so block 4 would start at row 51, one past the end.
  EXPECT_THROW(season.GetSeasonTeamName(4, 0), TableError);
}

TEST(TournamentDataList, RoundBandsByCupLevel) {
  auto cups = TableReader::Read<TournamentDataList>(
      TableXml("TournamentDataList", "TournamentData",
               {{{"FirstDifficultyBottom", "1"}, {"FirstDifficultyTop", "2"}},
                {{"FirstDifficultyBottom", "10"},
                 {"FirstDifficultyTop", "11"},
                 {"SecondDifficultyBottom", "12"},
                 {"SecondDifficultyTop", "13"},
                 {"SemiDifficultyBottom", "14"},
                 {"SemiDifficultyTop", "15"},
                 {"FinalDifficultyBottom", "16"},
                 {"FinalDifficultyTop", "17"},
                 {"LimitedTimeReward", "102"},
                 {"EntryFee", "2500"}}}));
  // Cup levels count from 1. The first row has only its first-round band, which is enough to load
  // it and to read round 0.
  EXPECT_EQ(cups.GetMinDifficulty(1, 0), 1);
  EXPECT_EQ(cups.GetMaxDifficulty(1, 0), 2);
  const int bottoms[] = {10, 12, 14, 16, 16, 16};
  // Rounds 0 to 3 select the first, second, semi and final bands; a number outside that range,
  // such as 5 or -1, gets the final band. Each top in this row is its bottom plus 1, so one list
  // of bottoms serves both lookups.
  const int rounds[] = {0, 1, 2, 3, 5, -1};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(cups.GetMinDifficulty(2, rounds[k]), bottoms[k]) << rounds[k];
    EXPECT_EQ(cups.GetMaxDifficulty(2, rounds[k]), bottoms[k] + 1) << rounds[k];
  }
  EXPECT_EQ(cups.GetRewardPack(2), 102);
  EXPECT_EQ(cups.GetEntryFeeNum(2), 2500);
  EXPECT_THROW(cups.GetEntryFeeNum(1), TableError);  // absent
  EXPECT_THROW(cups.GetRewardPack(0), TableError);   // no row before level 1
}

// Writes ten weights as Star1Prob to Star10Prob. The array parameter is really a pointer, so its
// size is not checked and the caller must pass ten strings.
std::string StarRow(const char* weights[10]) {
  std::string row = "<TeamDifficultyData";
  for (int k = 0; k < 10; ++k) {
    row += " Star" + std::to_string(k + 1) + "Prob=\"" + weights[k] + "\"";
  }
  return row + "/>";
}

TEST(TeamDifficultyDataList, StarWeightsParsedAtLoad) {
  const char* first[10] = {"0.5", "0.5", "0", "0", "0", "0", "0", "0", "0", "0"};
  const char* second[10] = {"0", "0", "0", "0", "0", "0", "0", "0", "0.25", "0.75"};
  auto teams = TableReader::Read<TeamDifficultyDataList>(
      "<TeamDifficultyDataList>" + StarRow(first) + StarRow(second) + "</TeamDifficultyDataList>");
  // Levels count from 1 but the weights inside a level count from 0, so level 2, index 9 is
  // Star10Prob of the second row.
  EXPECT_FLOAT_EQ(teams.GetTeamDifficultyLevel(1)[0], 0.5f);
  EXPECT_FLOAT_EQ(teams.GetTeamDifficultyLevel(2)[9], 0.75f);
  // Equal addresses show that the lookup returns a reference to weights kept in the table, so
  // repeated calls do not parse or copy them again.
  EXPECT_EQ(&teams.GetTeamDifficultyLevel(2), &teams.GetTeamDifficultyLevel(2));
  EXPECT_THROW(teams.GetTeamDifficultyLevel(3), TableError);

  const char* missing[10] = {"0.5", "0.5", "0", "0", "0", "0", "0", "0", "0", "0"};
  std::string withoutStar10 = StarRow(missing);
  // The 15 is the exact length of the text being cut, including its leading space. If StarRow's
  // format changes, the search finds nothing and replace throws std::out_of_range, or the length
  // leaves a broken row.
  withoutStar10.replace(withoutStar10.find(" Star10Prob=\"0\""), 15, "");
  EXPECT_THROW(TableReader::Read<TeamDifficultyDataList>(
                   "<TeamDifficultyDataList>" + withoutStar10 + "</TeamDifficultyDataList>"),
               TableError);
}

TEST(AchievementDataList, GradesAndRecords) {
  auto achievements =
      TableReader::Read<AchievementDataList>(TableXml("AchievementDataList", "AchievementData",
                                                      {{{"achiType", "3"},
                                                        {"achiDes", "Win games"},
                                                        {"levelCon1", "1"},
                                                        {"level1ConPara", "5"},
                                                        {"level1RewardType", "0"},
                                                        {"level1Reward", "500"},
                                                        {"level2ConPara", "25"},
                                                        {"level2RewardType", "0"},
                                                        {"level2Reward", "1500"},
                                                        {"level3ConPara", "100"},
                                                        {"level3RewardType", "1"},
                                                        {"level3Reward", "20"}}}));
  Achievement a = achievements.GetById(0);
  // The row has no id attribute; the ID equals the row index that was asked for.
  EXPECT_EQ(a.ID, 0);
  EXPECT_EQ(a.NameID, "Win games");
  EXPECT_EQ(a.Type, EAchievements::TotalUserWins);
  EXPECT_EQ(a.iNeededForBronze, 5);
  EXPECT_EQ(a.iNeededForSilver, 25);
  EXPECT_EQ(a.iNeededForGold, 100);
  EXPECT_EQ(a.sortCategory, EAchSortCategory::Insane);
  // Grades 1, 2 and 3 read their own reward columns, and a grade outside them, here 0 and 7, reads
  // the third, which is why 20 of type 1 repeats.
  const int grades[] = {1, 2, 3, 0, 7};
  const int types[] = {0, 0, 1, 1, 1};
  const int amounts[] = {500, 1500, 20, 20, 20};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(achievements.GetCoinType(0, grades[k]), types[k]) << grades[k];
    EXPECT_EQ(achievements.GetCoinNum(0, grades[k]), amounts[k]) << grades[k];
  }
  EXPECT_THROW(achievements.GetById(1), TableError);
}

// A pack row from nine (type, id, amount, weight) items.
std::string PackRow(std::initializer_list<const char*> weights) {
  std::string row = "<RewardsPackData";
  int k = 1;
  for (const char* weight : weights) {
    std::string n = std::to_string(k);
    // Type, id and amount derive from the item number, so a picked reward can be traced back to
    // its item. Item 7 has type 3, id 17 and amount 700. The type alone would not do, since items
    // 1, 5 and 9 share type 1.
    row += " Item" + n + "Type=\"" + std::to_string(k % 4) + "\" Item" + n + "Id=\"" +
           std::to_string(10 + k) + "\" Item" + n + "No=\"" + std::to_string(100 * k) + "\" Item" +
           n + "Prob=\"" + weight + "\"";
    ++k;
  }
  return row + "/>";
}

struct PickCase {
  // Only the last two digits choose the row, counted from 1: 101 and 301 both read row 1, and 203
  // reads row 3.
  int pack;
  float draw;
  int item;  // 1..9
};

// The pick is the first item whose running weight sum exceeds the draw. Pack 1 sums to 0.25, 0.5,
// 0.5, 0.75 and finally 1.25, so a draw of 0.25 already belongs to item 2, and 0.5 skips the
// zero-weight item 3 and gives item 4. Weights are not scaled to a total of 1, or 0.2499 would not
// still give item 1. When no sum exceeds the draw, as with 1.0 in pack 3, the ninth item is the
// answer.
TEST(RewardsPackDataList, WeightedPickAtItsBoundaries) {
  auto packs = TableReader::Read<RewardsPackDataList>(
      "<RewardsPackDataList>" + PackRow({"0.25", "0.25", "0", "0.25", "0", "0", "0", "0", "0.5"}) +
      PackRow({"0", "0", "0", "0", "0", "0", "0", "0", "0"}) +
      PackRow({"1", "0", "0", "0", "0", "0", "0", "0", "0"}) + "</RewardsPackDataList>");
  const PickCase cases[] = {
      {1, 0.0f, 1}, {1, 0.2499f, 1}, {1, 0.25f, 2},  {1, 0.4999f, 2},
      {1, 0.5f, 4}, {1, 0.7499f, 4}, {1, 0.75f, 9},  {1, 1.0f, 9},
      {2, 0.0f, 9}, {2, 1.0f, 9},    {3, 0.0f, 1},   {3, 0.9999f, 1},
      {3, 1.0f, 9}, {101, 0.1f, 1},  {301, 0.3f, 2}, {203, 0.5f, 1},
  };
  for (const PickCase& c : cases) {
    RewardData reward = packs.PickReward(c.pack, c.draw);
    EXPECT_EQ(reward.type, c.item % 4) << c.pack << " at " << c.draw;
    EXPECT_EQ(reward.id, 10 + c.item) << c.pack << " at " << c.draw;
    EXPECT_EQ(reward.num, 100 * c.item) << c.pack << " at " << c.draw;
  }
  // 100 and 0 both reduce to pack 0, which does not exist, and 4 and 104 point past the third row.
  for (int pack : {100, 0, -1, 4, 104}) EXPECT_THROW(packs.PickReward(pack, 0.5f), TableError);
  EXPECT_EQ(packs.GetReward(2).id, 19);  // every draw of an all-zero pack is the ninth item
}

TEST(RewardsPackDataList, EveryItemColumnParsedAtLoad) {
  std::string row = PackRow({"0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.1", "0.2"});
  // Cuts one attribute by its exact length of 14 characters, leading space included, so this has
  // to change together with PackRow's format.
  row.replace(row.find(" Item7No=\"700\""), 14, "");
  // A try block takes the place of EXPECT_THROW because the message matters as well: it must name
  // the row, counted from 0, and the missing column.
  try {
    TableReader::Read<RewardsPackDataList>("<RewardsPackDataList>" + row +
                                           "</RewardsPackDataList>");
    FAIL() << "a pack without Item7No loaded";
  } catch (const TableError& error) {
    EXPECT_NE(std::string(error.what()).find("row 0 attribute \"Item7No\""), std::string::npos)
        << error.what();
  }
}

}  // namespace
}  // namespace baseball
