/*
 * Checks the lookup of players by id on two one-row tables written as XML in the test. The storage
 * is made current because Utils::isBatter takes an id alone.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/StorageManager.h"
#include "baseball/foundation/Utils.h"

namespace baseball {
namespace {

TEST(PlayerTables, LooksUpBattersAndPitchersById) {
  StorageManager storage;
  ASSERT_TRUE(storage.LoadTable("BatterDataList",
                                R"(<BatterDataList><PlayerData ID="7" PlayerPosition="C" Grade="4"/></BatterDataList>)"));
  ASSERT_TRUE(storage.LoadTable("PitcherDataList",
                                R"(<PitcherDataList><PlayerData ID="9" PlayerPosition="SP" Grade="6"/></PitcherDataList>)"));
  StorageManager::SetCurrent(&storage);
  EXPECT_TRUE(Utils::isBatter(7));
  EXPECT_FALSE(Utils::isBatter(9));
  ASSERT_NE(storage.GetPlayerByID(9), nullptr);
  // The Grade attribute of the row is what arrives as OverallRating.
  EXPECT_EQ(storage.GetPlayerByID(9)->OverallRating, 6);
  // An id in neither table gives null.
  EXPECT_EQ(storage.GetPlayerByID(5), nullptr);
}

}  // namespace
}  // namespace baseball
