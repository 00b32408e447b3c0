/*
 * Checks the lookups of the shop, upgrade, draft and pitch-type tables against rows written in the
 * tests. Each test reads one table with TableReader::Read and then compares getters or stored
 * fields with the attributes. The bat, uniform, supplies and draft getters count rows from 1,
 * while the upgrade-cost and pitch-type getters use the row index from 0. Some columns may be
 * absent until a getter needs them, but a malformed weight list already fails the load.
 */
#include <gtest/gtest.h>

#include "tests/baseball/foundation/fixtures/TableFixture.h"
#include "baseball/foundation/tables/TableError.h"
#include "baseball/foundation/tables/TableReader.h"

namespace baseball {
namespace {

using test::TableXml;

TEST(ShopTables, BatsAndUniformsByIdMinusOne) {
  // The first row carries id 9 on purpose, to show that the id column plays no part in finding a
  // row.
  auto bats = TableReader::Read<BatDataList>(TableXml("BatDataList", "BatData",
                                                      {{{"id", "9"},
                                                        {"priceType", "0"},
                                                        {"price", "3000"},
                                                        {"power", "2"},
                                                        {"hit", "1"},
                                                        {"artID", "4"},
                                                        {"sellOrNot", "false"}},
                                                       {{"id", "1"},
                                                        {"name", "Comet"},
                                                        {"sellOrNot", "1"},
                                                        {"priceType", "1"},
                                                        {"price", "150"},
                                                        {"power", "5"},
                                                        {"hit", "6"},
                                                        {"artID", "8"},
                                                        {"unlockLv", "12"}}}));
  EXPECT_EQ(bats.GetPower(1), 2);  // the first row, whatever its id says
  EXPECT_EQ(bats.GetHit(1), 1);
  EXPECT_EQ(bats.GetPrice(1), 3000);
  // Id 2 reads row 1, so these values come from the second row.
  EXPECT_EQ(bats.GetType(2), 1);
  EXPECT_EQ(bats.GetArtId(2), 8);
  // Flags may be written as "false", "true" or "1"; a word such as "yes" is refused when the table
  // is loaded.
  EXPECT_FALSE(bats.bat[0].isSell);
  EXPECT_TRUE(bats.bat[1].isSell);
  EXPECT_EQ(bats.bat[1].name, "Comet");
  EXPECT_EQ(bats.bat[1].unlockLv, 12);
  // Id 0 would mean row -1 and id 3 would mean row 2 of a table with two rows, so both ends of the
  // range are checked.
  EXPECT_THROW(bats.GetPrice(0), TableError);
  EXPECT_THROW(bats.GetPrice(3), TableError);

  auto uniforms = TableReader::Read<UniformDataList>(
      TableXml("UniformDataList", "UniformData",
               {{{"priceType", "1"}, {"price", "60"}, {"artID", "9"}, {"sellOrNot", "true"}}}));
  EXPECT_EQ(uniforms.GetType(1), 1);
  EXPECT_EQ(uniforms.GetPrice(1), 60);
  EXPECT_EQ(uniforms.GetArtId(1), 9);
  EXPECT_THROW(uniforms.GetArtId(2), TableError);
}

TEST(ShopTables, UpgradeCostRowIsTheLevelToReach) {
  // The root element says TeamUpgradeCostDataList although the type is UpgradeCostDataList; the
  // two names differ and must not be swapped.
  auto costs = TableReader::Read<UpgradeCostDataList>(
      TableXml("TeamUpgradeCostDataList", "TeamUpgradeCostData",
               {{{"lvl", "0"}, {"costCoin", "0"}, {"costGem", "0"}},
                {{"lvl", "1"}, {"costCoin", "400"}, {"costGem", "2"}}}));
  // Here the argument is the row index itself, with no minus one. Row 0 holds the free level 0, so
  // the cost of reaching level 1 is in row 1.
  EXPECT_EQ(costs.GetMoney(1), 400);
  EXPECT_EQ(costs.GetGem(1), 2);
  EXPECT_EQ(costs.UpgradeCost[1].level, 1);
  EXPECT_THROW(costs.GetMoney(2), TableError);
}

TEST(ShopTables, UpgradeRowsKeepTheirColumns) {
  auto upgrades = TableReader::Read<UpgradeDataList>(TableXml("TeamUpgradeDataList", "TeamUpgrade",
                                                              {{{"id", "4"},
                                                                {"type", "1"},
                                                                {"name", "PITCHING COACH"},
                                                                {"upgradeQuantity", "0.015"},
                                                                {"shortDescription", "short"},
                                                                {"description", "long"}}}));
  // Several fields are named differently from their columns: addNum comes from upgradeQuantity,
  // shortInfo from shortDescription and longInfo from description. The row element is TeamUpgrade,
  // without the Data ending that the other tables use.
  const UpgradeData& row = upgrades.Upgrade.at(0);
  EXPECT_EQ(row.id, 4);
  EXPECT_EQ(row.type, 1);
  EXPECT_EQ(row.name, "PITCHING COACH");
  EXPECT_FLOAT_EQ(row.addNum, 0.015f);
  EXPECT_EQ(row.shortInfo, "short");
  EXPECT_EQ(row.longInfo, "long");
}

TEST(ShopTables, SuppliesParsePricesOnEachLookup) {
  // The second row has no tripleprice and still loads. Only GetPrice2(2) fails, so its other
  // prices stay readable, including " 60 " with blanks around the number.
  auto supplies = TableReader::Read<SuppliesDataList>(
      TableXml("SuppliesDataList", "SuppliesData",
               {{{"name", "INNING TICKET"},
                 {"description", "auto"},
                 {"singleprice", "5"},
                 {"tripleprice", "12"},
                 {"tenprice", "35"}},
                {{"name", "HEAT WRAP"}, {"singleprice", "8"}, {"tenprice", " 60 "}}}));
  EXPECT_EQ(supplies.GetName(1), "INNING TICKET");
  EXPECT_EQ(supplies.GetInfo(1), "auto");
  EXPECT_EQ(supplies.GetPrice1(1), 5);
  EXPECT_EQ(supplies.GetPrice2(1), 12);
  EXPECT_EQ(supplies.GetPrice3(1), 35);
  EXPECT_EQ(supplies.GetPrice3(2), 60);
  EXPECT_THROW(supplies.GetPrice2(2), TableError);  // tripleprice absent
  EXPECT_THROW(supplies.GetName(3), TableError);
}

struct WeightCase {
  const char* text;
  // Compared with plain equality below, so the parser must yield exactly the same float as the
  // literal, for example 0.05f.
  std::vector<float> weights;
};

TEST(ShopTables, DraftWeightListsParsedAtLoad) {
  const WeightCase cases[] = {
      {"0,0,1", {0, 0, 1}},
      {"0.05, 0.2 ,0.75", {0.05f, 0.2f, 0.75f}},
      {"1", {1}},
  };
  for (const WeightCase& c : cases) {
    auto drafts = TableReader::Read<DraftDataList>(
        TableXml("DraftDataList", "DraftData",
                 {{{"normalProbabilityArray", c.text}, {"priceType", "1"}, {"price", "150"}}}));
    const DraftData& pack = drafts.Drafts.at(0);
    // Stops the test before the optional is dereferenced if the list was not read.
    ASSERT_TRUE(pack.normalProbability.has_value()) << c.text;
    EXPECT_EQ(*pack.normalProbability, c.weights) << c.text;
    // The row has no dayFirstProbabilityArray, and an absent list gives an empty optional instead
    // of an error.
    EXPECT_FALSE(pack.firstProbability.has_value());
    EXPECT_EQ(drafts.GetType(1), 1);
    EXPECT_EQ(drafts.GetPrice(1), 150);
  }
  // These go into the other list column, so both columns are covered. Gaps, stray commas, a
  // semicolon and "nan" are errors; the last one would be accepted by a plain float conversion.
  for (const char* bad : {"0,0,1,", ",1", "0,,1", "", "0.5;0.5", "nan"}) {
    EXPECT_THROW(TableReader::Read<DraftDataList>(
                     TableXml("DraftDataList", "DraftData", {{{"dayFirstProbabilityArray", bad}}})),
                 TableError)
        << bad;
  }
}

TEST(PitchTypeDataList, LookupsReadTheRowOfThePitchType) {
  // As with bats, the id column is ignored: the first row says 7 but is read as pitch type 0. The
  // second row leaves out goodBatAdd, and that surfaces only when GetHitGood(1) asks for it.
  auto pitches = TableReader::Read<PitchTypeDataList>(
      TableXml("PitchTypeDataList", "PitchTypeData",
               {{{"id", "7"},
                 {"pitchDifficulty", "1"},
                 {"timePct", "1.0"},
                 {"ballNotBatAdd", "0"},
                 {"strikeBatAdd", "0.5"},
                 {"strikeContactAdd", "-0.25"},
                 {"goodBatAdd", "0.125"}},
                {{"pitchDifficulty", "4"}, {"timePct", "0.8"}, {"ballNotBatAdd", "-0.05"}}}));
  EXPECT_FLOAT_EQ(pitches.GetTimePct(0), 1.0f);
  EXPECT_EQ(pitches.GetDiffNum(0), 1);
  EXPECT_FLOAT_EQ(pitches.GetStrikeSwing(0), 0.5f);
  EXPECT_FLOAT_EQ(pitches.GetStrikeContact(0), -0.25f);
  EXPECT_FLOAT_EQ(pitches.GetHitGood(0), 0.125f);
  EXPECT_FLOAT_EQ(pitches.GetTimePct(1), 0.8f);
  EXPECT_EQ(pitches.GetDiffNum(1), 4);
  EXPECT_FLOAT_EQ(pitches.GetBllNotSwing(1), -0.05f);
  EXPECT_THROW(pitches.GetHitGood(1), TableError);  // absent
  // Both sides of the valid range 0 to 1 throw, so a negative pitch type cannot reach a row.
  EXPECT_THROW(pitches.GetTimePct(2), TableError);
  EXPECT_THROW(pitches.GetTimePct(-1), TableError);
}

}  // namespace
}  // namespace baseball
