/*
 * Checks the achievements list and its payouts against the career record. Each test writes reached
 * and collected grades straight into the career, refreshes the menu so that its rows reflect them,
 * opens it and reads the rows back. Collecting is done by tapping, and the expected pay is summed
 * from the same achievement table that the game uses. A grade is pending while the reached number
 * is above the collected one; the reverse case, where the collected number is higher, must be
 * reset without paying.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/shell/AchievementItem.h"
#include "baseball/shell/StatsAchievementsMenu.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class AchievementsMenuTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LoadPastTutorial();
  }
  const AchievementDataList& Table() { return AppManager::instance->StorageManager->AchievementDataList; }
  StatsAchievementsMenu& menu() { return static_cast<StatsAchievementsMenu&>(*shell().statsAchievement); }
  sv::GameObject* Row(int i) { return menu().table->GetItemInstance(i); }
  // Searches by the item's own number because rows do not sit at their table index: the
  // collect-all row and headings come between them. Those rows have no AchievementItem, hence the
  // null check. Returns null when no row matches.
  AchievementItem* ItemOf(int index) {
    for (int i = 0; i < menu().table->GetItemsCount(); ++i) {
      auto* item = Row(i)->GetComponent<AchievementItem>();
      if (item && item->num == index) return item;
    }
    return nullptr;
  }
  // The first number is the highest grade reached, the second the highest one paid. Grades(1, 3,
  // 1) therefore leaves grades 2 and 3 to collect.
  void Grades(int index, int reached, int collected) {
    career().achievementData.lockNum[static_cast<size_t>(index)] = reached;
    career().achievementData.collcetNum[static_cast<size_t>(index)] = collected;
  }
  // What grades c + 1 .. u pay, in money and gems.
  std::pair<int, int> Pay(int index, int from, int to) {
    int money = 0, gems = 0;
    // The conditional picks the variable itself, so coin type 0 adds to money and any other type
    // to gems. Both ends count, and a range with from above to pays nothing.
    for (int g = from; g <= to; ++g) (Table().GetCoinType(index, g) == 0 ? money : gems) += Table().GetCoinNum(index, g);
    return {money, gems};
  }
  static int Stars(const AchievementItem& item) {
    int n = 0;
    for (const auto& s : item.starYellow) n += s->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(AchievementsMenuTest, TheListShowsPendingGradesAndCollectsThemOneByOne) {
  // Achievement 0 has two grades to collect, achievement 1 has one and achievement 2 has none. The
  // headline counts achievements, not grades, so it says 2 and not 3.
  Grades(0, 2, 0);
  Grades(1, 1, 0);
  Grades(2, 3, 3);
  shell().statsAchievement->Refresh();
  Wait(1.1f);
  shell().StatsAchievementPressed();
  Wait(0.5f);
  auto* all = Row(0)->GetComponent<AchievementCollectAll>();
  ASSERT_TRUE(all);
  EXPECT_EQ(Text(all->labelInfo), "YOU HAVE EARNED 2 ACHIEVEMENTS THAT YOU CAN COLLECT NOW!");
  EXPECT_EQ(Text(Row(1)->GetComponentInChildren<sv::UILabel>()), "BEGINNER");
  EXPECT_EQ(menu().table->GetItemsCount(), 1 + 5 + 32);

  AchievementItem* silver = ItemOf(0);
  ASSERT_TRUE(silver);
  EXPECT_EQ(Stars(*silver), 2);
  EXPECT_TRUE(silver->Button->activeSelf());
  EXPECT_EQ(Text(silver->labelInfo), std::to_string(Table().GetById(0).iNeededForSilver) + " COMPLETED");
  AchievementItem* done = ItemOf(2);
  EXPECT_FALSE(done->labelInfo);  // the slim row
  EXPECT_EQ(Text(done->labelName), Table().GetById(2).NameID);

  const auto [money, gems] = Pay(0, 1, 2);
  const int money0 = career().money;
  const int gem0 = career().gem;
  // One tap pays both pending grades, 1 and 2, and raises the collected number from 0 straight to
  // 2.
  Tap(silver->Button.get());
  EXPECT_EQ(career().money, money0 + money);
  EXPECT_EQ(career().gem, gem0 + gems);
  EXPECT_EQ(career().achievementData.collcetNum[0], 2);
  // The rows are looked up again from here on, since the list is updated after a collection and
  // the earlier pointers may be out of date.
  app->Step(2);
  auto* after = Row(0)->GetComponent<AchievementCollectAll>();
  ASSERT_TRUE(after);
  EXPECT_EQ(Text(after->labelInfo), "YOU HAVE EARNED 1 ACHIEVEMENTS THAT YOU CAN COLLECT NOW!");
  EXPECT_FALSE(ItemOf(0)->Button->activeSelf());
  EXPECT_EQ(Text(ItemOf(0)->labelInfo), std::to_string(Table().GetById(0).iNeededForGold) + " NEEDED");
}

TEST_F(AchievementsMenuTest, CollectAllPaysEachPendingGradeOnceAndResetsADroppedSingleGameOne) {
  Grades(0, 1, 0);
  Grades(1, 3, 1);
  Grades(5, 0, 3);  // a single-game achievement paid at gold, then a poor game
  shell().statsAchievement->Refresh();
  Wait(1.1f);
  shell().StatsAchievementPressed();
  Wait(0.5f);
  // Stars follow the reached number, here 0, even though 3 grades were once collected.
  EXPECT_EQ(Text(ItemOf(5)->labelInfo), std::to_string(Table().GetById(5).iNeededForGold) + " NEEDED");
  EXPECT_EQ(Stars(*ItemOf(5)), 0);
  // Pending are grade 1 of achievement 0 and grades 2 to 3 of achievement 1. Achievement 5 adds
  // nothing to the expected sum, so any pay for it would show up in the totals.
  const auto a = Pay(0, 1, 1);
  const auto b = Pay(1, 2, 3);
  const int money0 = career().money;
  const int gem0 = career().gem;
  Tap(Row(0)->transform()->Find("CollectAll")->gameObject());
  EXPECT_EQ(career().money, money0 + a.first + b.first);
  EXPECT_EQ(career().gem, gem0 + a.second + b.second);
  // Collecting also brings the collected number down from 3 to the reached 0.
  EXPECT_EQ(career().achievementData.collcetNum[5], 0);
  EXPECT_EQ(career().achievementData.GetCollcetNum(), 0);
  app->Step(2);
  // With nothing left to collect, the list no longer starts with the collect-all row.
  EXPECT_FALSE(Row(0)->GetComponent<AchievementCollectAll>());
}

}  // namespace
}  // namespace baseball::testing
