/*
 * Checks loading through StorageManager, both of the full set of tables and of single ones. The
 * failure tests take the authored tables, replace one of them with a faulty text, and expect
 * LoadPlayerData to return false, log one error naming the table, and leave the checked tables
 * empty. Errors are counted in the shared sv::Debug log, so a test must clear it before it counts.
 * LoadTable is more lenient: it takes incomplete rows, and on failure it keeps the table's earlier
 * contents.
 */
#include <gtest/gtest.h>

#include "tests/baseball/foundation/fixtures/TableFixture.h"

namespace baseball {
namespace {

using test::AuthoredExcept;
using test::AuthoredFirstRows;
using test::AuthoredFirstRowTwice;
using test::AuthoredWith;
using test::TableXml;

TEST(TableLoading, LoadsTheAuthoredTables) {
  // Earlier tests may have logged errors, and the count of zero below would include them.
  sv::Debug::ClearLines();
  StorageManager storage;
  ASSERT_TRUE(storage.LoadPlayerData());
  EXPECT_TRUE(storage.IsLoaded());
  EXPECT_EQ(test::ErrorLines(), 0u);
  EXPECT_FALSE(storage.BatterDataList.Players().empty());
  EXPECT_FALSE(storage.PitchTypeDataList.PitchTypeData.empty());
}

// One authored table is swapped for the faulty text while the others stay as they are, so the
// error can only come from this table.
struct BrokenCase {
  const char* table;
  std::string text;   // the table's replacement text
  // Matched as part of the line, so a case may leave out the start or the end of the message.
  const char* error;  // the one error line must hold this
};

std::vector<BrokenCase> BrokenCases() {
  // These texts cannot be parsed or have a wrong root, a value of the wrong form, a repeated
  // player or an absent weight. Rows are counted from 0, so repeating the first row puts the fault
  // in row 1. The root name is compared with its prefix, which is why x:BatterDataList is refused.
  // Values are strict: "12a" is not read as 12, "1,5" is not a decimal, and the handedness "r" is
  // wrong because case counts.
  return {
      {"TournamentDataList", "<CupDataList><TournamentData/></CupDataList>",
       "Data table \"TournamentDataList\": root element is \"CupDataList\", expected "
       "\"TournamentDataList\""},
      {"BatterDataList", "<x:BatterDataList xmlns:x=\"urn:a\"/>",
       "Data table \"BatterDataList\": root element is \"x:BatterDataList\""},
      {"SeasonDataList", "<SeasonDataList><SeasonData Name=\"a\"",
       "Data table \"SeasonDataList\": not a well-formed XML document"},
      {"DailyTaskDataList", "", "Data table \"DailyTaskDataList\": not a well-formed XML document"},
      {"PitcherDataList", AuthoredFirstRowTwice("PitcherDataList"),
       "Data table \"PitcherDataList\" row 1 attribute \"ID\": player id 3013 occurs twice"},
      {"BatDataList", AuthoredWith("BatDataList", 0, "price", "12a"),
       "Data table \"BatDataList\" row 0 attribute \"price\": \"12a\" is not an integer"},
      {"UniformDataList", AuthoredWith("UniformDataList", 1, "sellOrNot", "yes"),
       "Data table \"UniformDataList\" row 1 attribute \"sellOrNot\": \"yes\" is not a flag"},
      {"BatterDataList", AuthoredWith("BatterDataList", 0, "PlayerPosition", "C QB"),
       "Data table \"BatterDataList\" row 0 attribute \"PlayerPosition\": \"QB\" is not a "
       "position"},
      {"BatterDataList", AuthoredWith("BatterDataList", 0, "Handedness", "r"),
       "Data table \"BatterDataList\" row 0 attribute \"Handedness\": \"r\" is not a handedness"},
      {"TeamUpgradeDataList", AuthoredWith("TeamUpgradeDataList", 0, "upgradeQuantity", "1,5"),
       "Data table \"TeamUpgradeDataList\" row 0 attribute \"upgradeQuantity\": \"1,5\" is not a "
       "decimal number"},
      {"LevelDataList", AuthoredWith("LevelDataList", 2, "con2Para1", "five"),
       "Data table \"LevelDataList\" row 2 attribute \"con2Para1\": \"five\" is not an integer"},
      {"PitchTypeDataList", AuthoredWith("PitchTypeDataList", 0, "timePct", ""),
       "Data table \"PitchTypeDataList\" row 0 attribute \"timePct\": \"\" is not a decimal"},
      {"PitcherDataList", AuthoredWith("PitcherDataList", 0, "PitchTypes", "1,,2"),
       "Data table \"PitcherDataList\" row 0 attribute \"PitchTypes\": \"1,,2\" is not a list"},
      {"DraftDataList", AuthoredWith("DraftDataList", 0, "normalProbabilityArray", "0,1,"),
       "Data table \"DraftDataList\" row 0 attribute \"normalProbabilityArray\": \"0,1,\" is not"},
      {"TeamDifficultyDataList", AuthoredWith("TeamDifficultyDataList", 0, "Star1Prob", nullptr),
       "Data table \"TeamDifficultyDataList\" row 0 attribute \"Star1Prob\": value is absent"},
  };
}

// Numbers the rules would misread, rows missing or repeated, and a removed column.
std::vector<BrokenCase> IncompleteCases() {
  // Most of these parse, but break a limit that LoadPlayerData checks: ratings from 0 to 100,
  // grades from 1 to 10, prices up to 10000000, weights from 0 to 1, unique ids and a minimum
  // number of rows. The lowest int is a valid integer, so only the range check stops it as a
  // TeamDifficulty. TableReader::Read and LoadTable do not demand all this; other tests pass them
  // batters without a Grade and a star table of two rows.
  return {
      {"PitcherDataList", AuthoredWith("PitcherDataList", 3, "PitchTypes", "-2147483648"),
       "Data table \"PitcherDataList\" row 3 attribute \"PitchTypes\": \"-2147483648\" is not a "
       "list of pitch numbers from 1 to 19"},
      {"PitcherDataList", AuthoredWith("PitcherDataList", 0, "PitchTypes", "1,20"),
       "is not a list of pitch numbers from 1 to 19"},
      {"BatterDataList", AuthoredWith("BatterDataList", 4, "ArmRating", "2147483647"),
       "Data table \"BatterDataList\" row 4 attribute \"ArmRating\": 2147483647 is outside 0 .. "
       "100"},
      {"BatterDataList", AuthoredWith("BatterDataList", 0, "Grade", "0"),
       "attribute \"Grade\": 0 is outside 1 .. 10"},
      {"SeasonDataList", AuthoredWith("SeasonDataList", 5, "TeamDifficulty", "-2147483648"),
       "Data table \"SeasonDataList\" row 5 attribute \"TeamDifficulty\": -2147483648 is outside"},
      {"BatDataList", AuthoredWith("BatDataList", 2, "price", "-1"),
       "Data table \"BatDataList\" row 2 attribute \"price\": -1 is outside 0 .. 10000000"},
      {"RewardsPackDataList", AuthoredWith("RewardsPackDataList", 0, "Item1Prob", "1.5"),
       "attribute \"Item1Prob\": 1.5 is outside 0 .. 1"},
      {"BatterDataList", AuthoredWith("BatterDataList", 7, "Grade", nullptr),
       "Data table \"BatterDataList\" row 7 attribute \"Grade\": the attribute is missing"},
      {"SeasonDataList", AuthoredWith("SeasonDataList", 0, "Id", nullptr),
       "Data table \"SeasonDataList\" row 0 attribute \"Id\": the attribute is missing"},
      {"BatDataList", AuthoredFirstRowTwice("BatDataList"),
       "Data table \"BatDataList\" row 1 attribute \"id\": id 1 repeats row 0"},
      {"TournamentDataList", AuthoredWith("TournamentDataList", 3, "ID", "1"),
       "Data table \"TournamentDataList\" row 3 attribute \"ID\": id 1 repeats row 0"},
      {"TeamDifficultyDataList", AuthoredFirstRows("TeamDifficultyDataList", 1),
       "Data table \"TeamDifficultyDataList\": 1 rows, and the game reads at least 21"},
      {"TeamDifficultyDataList", AuthoredFirstRows("TeamDifficultyDataList", 0),
       "Data table \"TeamDifficultyDataList\": 0 rows, and the game reads at least 21"},
      {"AchievementDataList", AuthoredFirstRows("AchievementDataList", 0),
       "Data table \"AchievementDataList\": 0 rows, and the game reads at least 1"},
      {"RewardsPackDataList", AuthoredFirstRows("RewardsPackDataList", 9),
       "Data table \"RewardsPackDataList\": 9 rows, and the game reads at least 10"},
  };
}

// Every fault stops the loading at its table with one error line, and no table stays loaded.
void ExpectFailedLoad(const StorageManager::TableSource& source, const std::string& error) {
  sv::Debug::ClearLines();
  StorageManager storage;
  EXPECT_FALSE(storage.LoadPlayerData(source)) << error;
  EXPECT_FALSE(storage.IsLoaded());
  // Exactly one line, so a fault neither goes unreported nor sets off further errors from the
  // tables that follow.
  EXPECT_EQ(test::ErrorLines(), 1u) << error;
  // On a mismatch the last logged line is printed; the check for an empty log is needed because
  // back() on an empty container is undefined.
  EXPECT_TRUE(sv::Debug::Contains(error))
      << "expected: " << error
      << "\ngot: " << (sv::Debug::Lines().empty() ? std::string() : sv::Debug::Lines().back().text);
  // These tables are checked whichever one was faulty, so tables read before the fault must be
  // emptied as well.
  EXPECT_TRUE(storage.BatterDataList.Players().empty());
  EXPECT_TRUE(storage.PitcherDataList.Players().empty());
  EXPECT_TRUE(storage.SeasonDataList.SeasonData.empty());
  EXPECT_TRUE(storage.PitchTypeDataList.PitchTypeData.empty());
  EXPECT_EQ(storage.GetPlayerByID(1001), nullptr);
}

TEST(TableLoading, EachFaultGivesOneClearError) {
  // A new StorageManager and a cleared log for each case, both made in ExpectFailedLoad, keep the
  // cases independent of each other.
  for (const BrokenCase& c : BrokenCases()) {
    ExpectFailedLoad(AuthoredExcept(c.table, c.text), c.error);
  }
}

TEST(TableLoading, TheGameRefusesTablesItWouldMisread) {
  for (const BrokenCase& c : IncompleteCases()) {
    ExpectFailedLoad(AuthoredExcept(c.table, c.text), c.error);
  }
}

TEST(TableLoading, AMissingTableStopsTheLoading) {
  // Captured by reference so that the count survives even if the source is copied into a
  // TableSource; a capture by value would leave this at 0.
  int asked = 0;
  auto source = [&asked](const std::string& table) -> std::optional<std::string> {
    ++asked;
    // An empty optional is how a source reports that a table does not exist, as opposed to a text
    // that is faulty.
    if (table == "BatDataList") return std::nullopt;
    return sv::Resources::LoadText("Data/" + table);
  };
  ExpectFailedLoad(source, "Data table \"BatDataList\": resource \"Data/BatDataList\" is missing");
  // This fixes the loading order: moving BatDataList, or adding a table before it, changes the
  // number.
  EXPECT_EQ(asked, 5);  // the fifth table: nothing after it is read
}

TEST(TableLoading, SingleTablesLoadFromGivenText) {
  sv::Debug::ClearLines();
  StorageManager storage;
  // The first row is left empty so that the cost of 400 lands in row 1, the row for level 1.
  EXPECT_TRUE(storage.LoadTable(
      "TeamUpgradeCostDataList",
      TableXml("TeamUpgradeCostDataList", "TeamUpgradeCostData", {{}, {{"costCoin", "400"}}})));
  EXPECT_EQ(storage.UpgradeCostDataList.GetMoney(1), 400);
  // The wrong root is detected before the stored table is replaced, so a failed single load loses
  // nothing. That differs from LoadPlayerData, which leaves no table filled.
  EXPECT_FALSE(storage.LoadTable("TeamUpgradeCostDataList", "<Wrong/>"));
  EXPECT_EQ(storage.UpgradeCostDataList.GetMoney(1), 400);  // left as it was
  // The name must be the table's own, TeamUpgradeCostDataList; the name of the member that holds
  // it is not accepted, even with a matching root.
  EXPECT_FALSE(storage.LoadTable("UpgradeCostDataList", "<UpgradeCostDataList/>"));
  EXPECT_TRUE(sv::Debug::Contains("Data table \"UpgradeCostDataList\" is not a table"));
  // One error for the wrong root and one for the unknown name.
  EXPECT_EQ(test::ErrorLines(), 2u);
  // Loading single tables does not count as loading the player data, even after a success.
  EXPECT_FALSE(storage.IsLoaded());
}

TEST(TableLoading, UnknownAttributesAndElementsAreIgnored) {
  StorageManager storage;
  // Something unknown stands at each level: an attribute, an element inside a row, and elements
  // beside the row. Only PlayerData elements become rows, so Other with ID 5 adds no player and
  // the size stays 1.
  ASSERT_TRUE(storage.LoadTable(
      "BatterDataList",
      "<BatterDataList><Note/><PlayerData ID=\"4\" Shoe=\"12\"><Extra/></PlayerData>"
      "<Other ID=\"5\"/></BatterDataList>"));
  EXPECT_EQ(storage.BatterDataList.Players().size(), 1u);
  EXPECT_NE(storage.GetPlayerByID(4), nullptr);
}

}  // namespace
}  // namespace baseball
