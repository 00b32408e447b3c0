/*
 * Checks how player rows become PlayerData and how players are found by id, first in a single
 * table and then through StorageManager. Most tests pass one row through ReadPlayer, which picks
 * the batter or pitcher table, and inspect the resulting fields. The later tests fill a
 * StorageManager and query it directly or through Utils::isBatter, which depends on a shared
 * current-storage pointer. A test that sets this pointer must clear it or let its storage die, or
 * later tests would start with tables they did not set.
 */
#include <gtest/gtest.h>

#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/foundation/tables/TableReader.h"
#include "baseball/foundation/common/Utils.h"

namespace baseball {
namespace {

using test::TableXml;

// Returns the row by value, because the table it is read from is a temporary that is gone when the
// function returns.
PlayerData ReadPlayer(test::Attributes attributes, bool pitcher) {
  std::string root = pitcher ? "PitcherDataList" : "BatterDataList";
  std::string xml = TableXml(root, "PlayerData", {attributes});
  if (pitcher) return TableReader::Read<PitcherDataList>(xml).Players().at(0);
  return TableReader::Read<BatterDataList>(xml).Players().at(0);
}

struct PositionCase {
  const char* codes;
  EPlayerPosition position;
  // False only when the position is exactly one of the four pitcher roles; a combination such as
  // SP with LRP counts as a batter, and so do All and None.
  bool batter;
};

TEST(PlayerData, PositionCodesCombineAndDecideBatters) {
  // Codes are split at blanks and tabs, with extra ones at either end ignored, and their values
  // are joined with bitwise or.
  const PositionCase cases[] = {
      {"SP", EPlayerPosition::Starter, false},
      {"LRP", EPlayerPosition::LongRelief, false},
      {"MRP", EPlayerPosition::MiddleRelief, false},
      {"SRP", EPlayerPosition::ShortRelief, false},
      {"SP LRP", EPlayerPosition::Starter | EPlayerPosition::LongRelief, true},
      {"C 1B", EPlayerPosition::Catcher | EPlayerPosition::FirstBase, true},
      {"  OF\tDH ", EPlayerPosition::Outfield | EPlayerPosition::DesignatedHitter, true},
      {"RF", EPlayerPosition::RightField, true},
      {"All", EPlayerPosition::All, true},
      {"None", EPlayerPosition::None, true},
  };
  for (const PositionCase& c : cases) {
    // The batter table is used even for pitcher codes, which shows that IsBatter goes by the
    // position and not by the table the row came from.
    PlayerData player = ReadPlayer({{"ID", "1"}, {"PlayerPosition", c.codes}}, false);
    EXPECT_EQ(player.PlayerPosition, c.position) << c.codes;
    EXPECT_EQ(player.IsBatter(), c.batter) << c.codes;
  }
}

// A row with nothing but an ID is accepted by the reader. The stricter demand for columns such as
// Grade comes with StorageManager::LoadPlayerData, so it does not apply here.
TEST(PlayerData, MissingAttributesKeepTheirDefaults) {
  PlayerData player = ReadPlayer({{"ID", "4"}}, false);
  EXPECT_EQ(player.PlayerPosition, EPlayerPosition::None);
  EXPECT_TRUE(player.IsBatter());
  EXPECT_EQ(player.Handedness, EHandedness::Right);
  EXPECT_EQ(player.PlayerName, "");
  EXPECT_EQ(player.OverallRating, 0);
  EXPECT_FALSE(player.PitchTypesStr.has_value());
}

TEST(PlayerData, ReadsEveryColumnFromItsAttribute) {
  PlayerData player = ReadPlayer({{"ID", "12"},
                                  {"PlayerName", "Tobin Quillford"},
                                  {"PlayerPosition", "CF"},
                                  {"ArmRating", "61"},
                                  {"ControlRating", "2"},
                                  {"StuffRating", "3"},
                                  {"Handedness", "Both"},
                                  {"HittingRating", "70"},
                                  {"SpeedRating", "+88"},
                                  {"PowerRating", " 44 "},
                                  {"Grade", "7"},
                                  {"Type", "5"},
                                  {"Skin", "1"},
                                  {"Photo", "31"},
                                  {"Vitality", "2"}},
                                 false);
  EXPECT_EQ(player.ID, 12);
  EXPECT_EQ(player.PlayerName, "Tobin Quillford");
  EXPECT_EQ(player.ArmRating, 61);
  EXPECT_EQ(player.ControlRating, 2);
  EXPECT_EQ(player.StuffRating, 3);
  EXPECT_EQ(player.Handedness, EHandedness::Both);
  EXPECT_EQ(player.HittingRating, 70);
  // A leading plus sign and surrounding blanks are valid in integers: "+88" reads as 88 and " 44 "
  // as 44.
  EXPECT_EQ(player.SpeedRating, 88);
  EXPECT_EQ(player.PowerRating, 44);
  // The field and its column have different names: OverallRating is filled from the Grade
  // attribute.
  EXPECT_EQ(player.OverallRating, 7);
  EXPECT_EQ(player.Type, 5);
  EXPECT_EQ(player.Skin, 1);
  EXPECT_EQ(player.Photo, 31);
  EXPECT_EQ(player.Vitality, 2);
}

struct PitchCase {
  const char* list;
  std::vector<EPitchType> pitches;
};

TEST(PlayerData, PitchListsKeepOrderAndRepeats) {
  // Numbers are separated by commas and may have blanks around them. "10" is a single pitch
  // number, not a 1 and a 0, and "2,2" stays two entries because the list is not reduced to
  // distinct pitches.
  const PitchCase cases[] = {
      {"1,4,19", {EPitchType::Fastball, EPitchType::Knuckleball, EPitchType::Spitball}},
      {"1,5,19", {EPitchType::Fastball, EPitchType::Slider, EPitchType::Spitball}},
      {"2,2", {EPitchType::Curve, EPitchType::Curve}},
      {"10", {EPitchType::TwoSeamFastball}},
      {" 3 , 1", {EPitchType::Changeup, EPitchType::Fastball}},
  };
  for (const PitchCase& c : cases) {
    PlayerData pitcher = ReadPlayer({{"ID", "3"}, {"PitchTypes", c.list}}, true);
    // This has to be an ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(pitcher.PitchTypes.has_value()) << c.list;
    EXPECT_EQ(*pitcher.PitchTypes, c.pitches) << c.list;
  }
}

TEST(PlayerData, PitchListsOnlyForRegisteredPitchers) {
  // Each check drops one of the three things a pitch list needs: a row in the pitcher table, a
  // nonzero ID and the PitchTypes attribute itself.
  EXPECT_FALSE(ReadPlayer({{"ID", "3"}, {"PitchTypes", "1,2"}}, false).PitchTypes);
  EXPECT_FALSE(ReadPlayer({{"ID", "0"}, {"PitchTypes", "1,2"}}, true).PitchTypes);
  EXPECT_FALSE(ReadPlayer({{"ID", "3"}}, true).PitchTypes);
}

TEST(PlayerData, MalformedPitchListsAreTableErrors) {
  // The faults are a gap between commas, a trailing comma, an empty value, a word, and a semicolon
  // as separator. Each makes the whole read throw, not just a lookup of that player.
  for (const char* list : {"1,,2", "1,", "", "x", "1;2"}) {
    std::string xml =
        TableXml("PitcherDataList", "PlayerData", {{{"ID", "3"}, {"PitchTypes", list}}});
    EXPECT_THROW(TableReader::Read<PitcherDataList>(xml), TableError) << list;
  }
  // A row that is not registered is not set up, so its list is never read.
  std::string unregistered =
      TableXml("PitcherDataList", "PlayerData", {{{"ID", "0"}, {"PitchTypes", "1,,2"}}});
  EXPECT_NO_THROW(TableReader::Read<PitcherDataList>(unregistered));
}

// ID 0 marks a row that is not registered. Such rows stay in Players(), may repeat without
// counting as duplicates, and cannot be found by id.
TEST(PlayerTables, IdLookupSkipsRowsWithIdZero) {
  auto batters = TableReader::Read<BatterDataList>(
      TableXml("BatterDataList", "PlayerData",
               {{{"ID", "0"}, {"PlayerName", "A"}}, {{"ID", "0"}, {"PlayerName", "B"}}}));
  EXPECT_EQ(batters.Players().size(), 2u);
  EXPECT_EQ(batters.getByID(0), nullptr);
}

TEST(PlayerTables, GetPlayerByIdChoosesTheTable) {
  StorageManager storage;
  ASSERT_TRUE(storage.LoadTable(
      "BatterDataList",
      TableXml("BatterDataList", "PlayerData", {{{"ID", "7"}, {"PlayerPosition", "C"}}})));
  ASSERT_TRUE(storage.LoadTable(
      "PitcherDataList", TableXml("PitcherDataList", "PlayerData",
                                  {{{"ID", "9"}, {"PlayerPosition", "SP"}, {"Grade", "6"}}})));
  // Each table knows only its own ids; GetPlayerByID is what covers both, and it returns null for
  // an id in neither table and for 0.
  EXPECT_EQ(storage.BatterDataList.getByID(9), nullptr);
  EXPECT_EQ(storage.PitcherDataList.getByID(7), nullptr);
  ASSERT_NE(storage.GetPlayerByID(9), nullptr);
  EXPECT_EQ(storage.GetPlayerByID(9)->OverallRating, 6);
  EXPECT_EQ(storage.GetPlayerByID(7)->PlayerPosition, EPlayerPosition::Catcher);
  EXPECT_EQ(storage.GetPlayerByID(5), nullptr);
  EXPECT_EQ(storage.GetPlayerByID(0), nullptr);

  EXPECT_FALSE(Utils::isBatter(7));  // no tables are current yet
  // The current pointer is shared state. With it set, isBatter(7) finds the catcher, while 9 is
  // found too but is a starter.
  StorageManager::SetCurrent(&storage);
  EXPECT_TRUE(Utils::isBatter(7));
  EXPECT_FALSE(Utils::isBatter(9));
  // Puts the shared pointer back to null, so the next test does not start with these tables.
  StorageManager::SetCurrent(nullptr);
}

TEST(PlayerTables, ADyingStorageManagerStopsBeingCurrent) {
  {
    // The inner scope destroys the storage while it is current. Without the reset on destruction,
    // Current() would return a dangling pointer and isBatter would read through it.
    StorageManager storage;
    StorageManager::SetCurrent(&storage);
  }
  EXPECT_EQ(StorageManager::Current(), nullptr);
  EXPECT_FALSE(Utils::isBatter(1001));
}

}  // namespace
}  // namespace baseball
