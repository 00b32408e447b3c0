#include <gtest/gtest.h>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/shell/AchievementItem.h"
#include "baseball/shell/Achievements.h"
#include "baseball/shell/StatsAchievementsMenu.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class AchievementsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LoadPastTutorial();
  }
  // The first achievement of the table counting `kind`.
  int IndexOf(EAchievements kind) {
    for (int i = 0; i < MyAchievementData::AchievementCount; ++i) {
      if (Table().GetById(i).Type == kind) return i;
    }
    return -1;
  }
  const AchievementDataList& Table() { return AppManager::instance->StorageManager->AchievementDataList; }
  int& Wins() { return career().statsData.allGame[static_cast<size_t>(ETeamStats::Wins)]; }
  int Grade(int index) { return career().achievementData.lockNum[static_cast<size_t>(index)]; }
};

TEST_F(AchievementsTest, ThresholdsAreReachedWhenMetAndAnAutomaticGameGradesOnlyCareerTotals) {
  const int wins = IndexOf(EAchievements::TotalUserWins);
  const int hits = IndexOf(EAchievements::TotalTeamHitsInAGame);
  ASSERT_GE(wins, 0);
  ASSERT_GE(hits, 0);
  const Achievement a = Table().GetById(wins);
  struct Case {
    int value, grade;
  } cases[] = {{a.iNeededForBronze - 1, 0}, {a.iNeededForBronze, 1}, {a.iNeededForSilver, 2},
               {a.iNeededForGold - 1, 2}, {a.iNeededForGold, 3}};
  for (const Case& c : cases) {
    Wins() = c.value;
    Achievements::UpdateUserAchievementDataAtEndOfGame(nullptr, false);
    EXPECT_EQ(Grade(wins), c.grade) << c.value;
  }
  career().achievementData.lockNum[static_cast<size_t>(hits)] = 2;
  Achievements::UpdateUserAchievementDataAtEndOfGame(nullptr, false);
  EXPECT_EQ(Grade(hits), 2);
  EXPECT_TRUE(sv::Debug::Contains("Achievement AchievementComplete " + std::to_string(wins * 10 + 3)));
}

TEST_F(AchievementsTest, ASingleGameAchievementFollowsTheLastGameBothWays) {
  const int hits = IndexOf(EAchievements::TotalTeamHitsInAGame);
  const Achievement a = Table().GetById(hits);
  GameData game;
  game.HomeTeam = std::make_shared<TeamData>();
  game.VisitingTeam = std::make_shared<TeamData>();
  game.VisitingTeam->TeamStats.Set(EStats::Hits, a.iNeededForGold);
  Achievements::UpdateUserAchievementDataAtEndOfGame(&game, false);
  EXPECT_EQ(Grade(hits), 3);
  // The same figures on the other side are not the user's.
  Achievements::UpdateUserAchievementDataAtEndOfGame(&game, true);
  EXPECT_EQ(Grade(hits), 0);
}

}  // namespace
}  // namespace baseball::testing

namespace baseball::testing {
namespace {

class AchievementsMenuTest : public AchievementsTest {
 protected:
  StatsAchievementsMenu& menu() { return static_cast<StatsAchievementsMenu&>(*shell().statsAchievement); }
  sv::GameObject* Row(int i) { return menu().table->GetItemInstance(i); }
  AchievementItem* ItemOf(int index) {
    for (int i = 0; i < menu().table->GetItemsCount(); ++i) {
      auto* item = Row(i)->GetComponent<AchievementItem>();
      if (item && item->num == index) return item;
    }
    return nullptr;
  }
  void Grades(int index, int reached, int collected) {
    career().achievementData.lockNum[static_cast<size_t>(index)] = reached;
    career().achievementData.collcetNum[static_cast<size_t>(index)] = collected;
  }
  // What grades c + 1 .. u pay, in money and gems.
  std::pair<int, int> Pay(int index, int from, int to) {
    int money = 0, gems = 0;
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
  Tap(silver->Button.get());
  EXPECT_EQ(career().money, money0 + money);
  EXPECT_EQ(career().gem, gem0 + gems);
  EXPECT_EQ(career().achievementData.collcetNum[0], 2);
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
  EXPECT_EQ(Text(ItemOf(5)->labelInfo), std::to_string(Table().GetById(5).iNeededForGold) + " NEEDED");
  EXPECT_EQ(Stars(*ItemOf(5)), 0);
  const auto a = Pay(0, 1, 1);
  const auto b = Pay(1, 2, 3);
  const int money0 = career().money;
  const int gem0 = career().gem;
  Tap(Row(0)->transform()->Find("CollectAll")->gameObject());
  EXPECT_EQ(career().money, money0 + a.first + b.first);
  EXPECT_EQ(career().gem, gem0 + a.second + b.second);
  EXPECT_EQ(career().achievementData.collcetNum[5], 0);
  EXPECT_EQ(career().achievementData.GetCollcetNum(), 0);
  app->Step(2);
  EXPECT_FALSE(Row(0)->GetComponent<AchievementCollectAll>());
}

}  // namespace
}  // namespace baseball::testing
