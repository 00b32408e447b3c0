/*
 * Follows a finished season, play-off or cup from its pending result through the result menu to
 * the reward menu and back to the shell. The tests either play a season out by auto play or store
 * a result directly, then press through the menus and check what was paid and which competition
 * data remains. A pending result lives in the career and decides what both menus show, so it is
 * set before they open. Continuing or paying for a retry clears it.
 */
#include <gtest/gtest.h>

#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/game/GameManager.h"
#include "baseball/shell/ReadyMenu.h"
#include "baseball/shell/ResultMenu.h"
#include "baseball/shell/RewardMenu.h"
#include "tests/baseball/shell/ShellFixture.h"

namespace baseball::testing {
namespace {

class ResultRewardTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    GameManager::Install();
    LoadPastTutorial();
  }
  ResultMenu& result() { return static_cast<ResultMenu&>(*shell().resultMenu); }
  RewardMenu& reward() { return static_cast<RewardMenu&>(*shell().rewardMenu); }
  ReadyMenu& ready() { return static_cast<ReadyMenu&>(*shell().readyMenu); }
  // Stores a result without playing; no menu opens until OpenResult or SetReward. The defaults
  // describe a short season that is not final.
  void Pending(int type, int rank, int winNum = 0, bool isFinal = false, bool isShort = true) {
    AppManager::instance->SetResult(type, rank, winNum, isFinal, isShort);
  }
  void OpenResult() {
    Wait(1.1f);
    shell().ResultPressed();
    Wait(0.5f);
  }
  void Press(const char* root, const char* path) {
    Wait(1.1f);
    Tap(At(root, path));
    Wait(0.5f);
  }
  // Slots of the reward menu whose amount shows.
  std::vector<int> FilledSlots() {
    // Returns slot numbers in rising order, so a single reward placed in the middle reads as {1}.
    std::vector<int> filled;
    for (int k = 0; k < 3; ++k) {
      if (reward().rewardArry[static_cast<size_t>(k)]->labelNum->gameObject()->activeSelf()) filled.push_back(k);
    }
    return filled;
  }
};

TEST(RetryLadder, TwoThenFiveThenTenGemsThenNoneAndAnotherGameStartsAgain) {
  struct Case {
    // The ladder climbs 2, 5, 10 while the same game is retried, and -1 means no further retry. In
    // {6, 5, 3} the game differs from the last one retried, so the three earlier retries do not
    // count and the price is 2 again.
    int current, last, retries, price;
  } cases[] = {{5, 5, 0, 2}, {5, 5, 1, 5}, {5, 5, 2, 10}, {5, 5, 3, -1}, {6, 5, 3, 2}, {0, -1, 0, 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(ResultMenu::RetryPrice(c.current, c.last, c.retries), c.price)
        << c.current << " " << c.last << " " << c.retries;
  }
}

TEST_F(ResultRewardTest, AWholeShortSeasonByAutoPlayEndsInItsResultAndReward) {
  career().seasonData = AppManager::instance->StorageManager->GetMySeasonData(1, SeasonType::SHORT);
  const MySeasonData& season = *career().seasonData;
  const int games = season.RegularGames();
  ASSERT_EQ(games, 8);
  AutoPlaySeasonGames(games);
  ASSERT_TRUE(career().matchResult);
  ASSERT_TRUE(Active(&result()));
  // A copy, because the reward's Continue clears the pending result and the checks at the end
  // still need it.
  const MatchResultData booked = *career().matchResult;
  EXPECT_EQ(booked.type, MatchResultData::RegularSeason);
  EXPECT_EQ(Text(result().labelTitle), "The end of " + std::to_string(career().seasonYears) + " regular season");
  EXPECT_TRUE(result().regular->activeSelf());
  EXPECT_FALSE(result().button->activeSelf());
  EXPECT_EQ(Text(result().regRank), std::to_string(booked.rank));
  // Losses are whatever is left of the eight games: five wins would read "5 - 3".
  EXPECT_EQ(Text(result().regRecord),
            std::to_string(booked.winNum) + " - " + std::to_string(8 - booked.winNum));

  Press("ResultMenu", "Continue");
  ASSERT_TRUE(Active(&reward()));
  EXPECT_EQ(Text(reward().labelName), "Regular Reward");
  ASSERT_EQ(reward().rewardData.size(), 2u);
  EXPECT_EQ(FilledSlots(), (std::vector<int>{0, 1}));
  // The expected totals are worked out before Continue pays. Slot 0 holds money and slot 1
  // auto-play tickets.
  const int money = career().money + reward().rewardData[0].num;
  const int tickets = career().autoPlayNum + reward().rewardData[1].num;
  Press("RewardMenu", "Continue");
  EXPECT_EQ(career().money, money);
  EXPECT_EQ(career().autoPlayNum, tickets);
  EXPECT_FALSE(career().matchResult);
  // A final result leads on to the play-offs, so the season is kept and its menu opens. Otherwise
  // the season is over and its data is gone. Both outcomes are accepted, since auto play may end
  // either way.
  EXPECT_EQ(Active(shell().seasonMenu.get()), booked.isFinal);
  EXPECT_EQ(career().seasonData != nullptr, booked.isFinal);
}

TEST_F(ResultRewardTest, ALostPlayOffGameIsRetriedForGemsAndPlayedAgain) {
  career().seasonData = AppManager::instance->StorageManager->GetMySeasonData(1, SeasonType::SHORT);
  MySeasonData& season = *career().seasonData;
  // Sets up the first round with two losses, the second from game 10, and just enough gems for one
  // retry: 3 minus 2 leaves 1.
  season.finalNum = 1;
  season.gameNum = 10;
  season.finalLose[1] = 2;
  career().gem = 3;
  Pending(MatchResultData::Playoffs, 1);
  OpenResult();
  EXPECT_EQ(Text(result().resResult), "First Round");
  EXPECT_EQ(Text(result().resType), "Playoffs");
  ASSERT_TRUE(result().button->activeSelf());
  EXPECT_EQ(Text(result().butNum), "2");
  Press("ResultMenu", "button");
  EXPECT_EQ(career().gem, 1);
  // The retry winds the season back by one game and takes one loss off. Game 10 is remembered as
  // the one retried, which is what raises its price next time.
  EXPECT_EQ(season.gameNum, 9);
  EXPECT_EQ(season.finalLose[1], 1);
  EXPECT_EQ(season.resetGameNum, 10);
  EXPECT_FALSE(career().matchResult);
  EXPECT_TRUE(Active(shell().seasonMenu.get()));

  // The same game lost again costs 5, which one gem does not cover: nothing changes.
  season.gameNum = 10;
  Pending(MatchResultData::Playoffs, 1);
  OpenResult();
  EXPECT_EQ(Text(result().butNum), "5");
  Press("ResultMenu", "button");
  EXPECT_EQ(career().gem, 1);
  EXPECT_TRUE(career().matchResult);
  EXPECT_TRUE(Active(&result()));
}

TEST_F(ResultRewardTest, ALostCupEndsTheCupAndTheTitlePaysItsRewardInTheMiddleSlot) {
  career().cupData = AppManager::instance->StorageManager->GetMyCupData(1);
  // Rank 4 is the lost cup final; rank 5, used further down, is the title.
  Pending(MatchResultData::Cup, 4);
  OpenResult();
  EXPECT_EQ(Text(result().resResult), "Cup Runner-up");
  EXPECT_EQ(Text(result().labelInfo), "Great competition, so close to the champion");
  Press("ResultMenu", "Continue");
  EXPECT_FALSE(career().cupData);
  EXPECT_FALSE(career().matchResult);
  EXPECT_TRUE(Active(shell().kickMenu.get()));

  career().cupData = AppManager::instance->StorageManager->GetMyCupData(1);
  RewardData prize;
  // A prize of this type is paid in gems, so starting from zero the career must end with exactly
  // 7.
  prize.type = 2;
  prize.num = 7;
  career().cupReward = std::make_shared<RewardData>(prize);
  // Holding on to the old prize keeps its address in use, so the last check cannot mistake a new
  // prize for it.
  const std::shared_ptr<RewardData> paid = career().cupReward;
  career().gem = 0;
  Pending(MatchResultData::Cup, 5);
  OpenResult();
  EXPECT_EQ(Text(result().chaResult), "Champion");
  EXPECT_FALSE(result().button->activeSelf());
  Press("ResultMenu", "Continue");
  EXPECT_EQ(Text(reward().labelName), "Cup Reward");
  EXPECT_EQ(FilledSlots(), (std::vector<int>{1}));
  Press("RewardMenu", "Continue");
  EXPECT_EQ(career().gem, 7);
  EXPECT_FALSE(career().cupData);
  // The play menu draws the next cup's prize as it comes in.
  EXPECT_TRUE(Active(shell().kickMenu.get()));
  EXPECT_NE(career().cupReward, paid);
}

TEST_F(ResultRewardTest, PlayOffRewardsFillTwoSlotsForAShortSeasonAndThreeForALongOne) {
  for (auto [isShort, slots] : {std::pair{true, std::vector<int>{0, 1}}, std::pair{false, std::vector<int>{0, 1, 2}}}) {
    Pending(MatchResultData::Playoffs, 4, 0, true, isShort);
    Wait(1.1f);
    // Goes straight to the rewards, which are chosen from the pending result and not from what the
    // result menu did.
    shell().SetReward();
    EXPECT_EQ(Text(reward().labelName), "Playoffs Reward");
    EXPECT_EQ(FilledSlots(), slots);
    shell().SetMain();
  }
}

TEST_F(ResultRewardTest, WithoutAResultTheRewardMenuShowsTheLevelRewardAndRaisesNoLevel) {
  shell().SetReward();
  EXPECT_EQ(Text(reward().labelName), "Level Up Reward");
  const int level = career().levelDataAndDailyTask.levelNum;
  // With a level due, Continue could rightly raise it and the check below would prove nothing.
  ASSERT_FALSE(AppManager::instance->ShouldLevelUp());
  Press("RewardMenu", "Continue");
  EXPECT_EQ(career().levelDataAndDailyTask.levelNum, level);
  EXPECT_TRUE(Active(shell().mainMenu.get()));
}

}  // namespace
}  // namespace baseball::testing
