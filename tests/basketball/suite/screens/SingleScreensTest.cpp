/*
 * Plays single-player modes to the points where their overlays open and checks the figures and
 * choices offered there: the extra balls in not miss, the game over and the pause. Shots are fed
 * in through the court fixture's Goal and Miss, so the expected texts follow from the counts
 * given. The ReviveOffer tests must call OutOfBalls first, since it fills offer.
 */
#include <gtest/gtest.h>

#include "basketball/suite/data/GameSDKManager.h"
#include "basketball/suite/modes/NotMissController.h"
#include "basketball/suite/screens/SingleExtraUIManager.h"
#include "basketball/suite/screens/SingleGameOverUIManager.h"
#include "basketball/suite/screens/SinglePauseUIManager.h"
#include "basketball/suite/screens/SingleStats.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"

namespace suite {
namespace {

using SingleScreens = SuiteCourtFixture;


TEST(SingleStatsTest, AccuracyIsTruncatedAndZeroWithoutShots) {
  struct Case {
    int goals, shots, percent;
  };
  // Fractions are cut, not rounded: 7 of 9 is 77.8 and gives 77, 2 of 3 is 66.7 and gives 66. No
  // shots gives 0 instead of a division by zero.
  for (const Case& c : {Case{7, 9, 77}, Case{0, 0, 0}, Case{10, 10, 100}, Case{1, 3, 33}, Case{2, 3, 66}}) {
    EXPECT_EQ(SingleStats::Accuracy(c.goals, c.shots), c.percent) << c.goals << "/" << c.shots;
  }
}

// Not miss with its three balls gone: the offer of three more balls.
class ReviveOffer : public SingleScreens {
 protected:
  // The video flag is set before the balls run out, so that it already holds when the offer opens.
  // The offer follows the third miss after a delay, hence the wait.
  void OutOfBalls(bool video = false) {
    Load(SingleType::NOT_MISS);
    GameSDKManager::share->hasVideo = video;
    CountDown();
    for (int i = 0; i < 3; ++i) Miss();
    t.StepSeconds(1.1f);
    ASSERT_TRUE(mode().ReliveOffered());
    offer = SingleExtraUIManager::share.get();
    ASSERT_NE(offer, nullptr);
  }
  int Cash() { return data().GetUserMoney(MoneyType::Cash); }

  SingleExtraUIManager* offer = nullptr;
};

TEST_F(ReviveOffer, CashBuysTheBallsOnlyWhenThereIsEnough) {
  OutOfBalls();
  EXPECT_EQ(offer->_titleText->text(), "Extra Ball");
  EXPECT_EQ(offer->_extraText->text(), "+3 Ball");
  // Without enough cash the offer stays open and nothing is paid. With 5 in hand the price of 2 is
  // taken, leaving 3.
  offer->Use();
  EXPECT_TRUE(mode().ReliveOffered()) << "revived without the cash";
  data().AddUserMoney(MoneyType::Cash, 5);
  offer->Use();
  EXPECT_FALSE(mode().ReliveOffered());
  EXPECT_EQ(Cash(), 3);
  EXPECT_EQ(mode<NotMissController>().LeftBall(), 3);
}

TEST_F(ReviveOffer, WithAVideoNoCashIsTaken) {
  OutOfBalls(true);
  data().AddUserMoney(MoneyType::Cash, 5);
  EXPECT_TRUE(offer->_videoImage->gameObject()->activeSelf());
  EXPECT_FALSE(offer->_costBg->gameObject()->activeSelf());
  offer->Use();
  EXPECT_EQ(Cash(), 5);
}

TEST_F(ReviveOffer, LapsesIntoTheGameOver) {
  OutOfBalls();
  t.StepSeconds(offer->_stayTime / 2);
  EXPECT_TRUE(mode().ReliveOffered());
  EXPECT_LT(offer->timeLeft(), offer->_stayTime);
  // Together with the first half this goes 0.5 s past the stay time, enough for the game over to
  // open.
  t.StepSeconds(offer->_stayTime / 2 + 0.5f);
  EXPECT_FALSE(mode().ReliveOffered());
  EXPECT_TRUE(Open(mode()._gameOverMenu));
}

// The new-best tag: never for a score of 0, and for a score equal to the stored best.
TEST_F(SingleScreens, GameOverTagsANewOrEqualBestButNeverZero) {
  struct Case {
    int goals;
    int storedBest;
    bool tag;
  };
  // One clear goal scores 3: it equals a best of 3 and is tagged, but falls short of 5. Zero
  // equals a best of 0 and still gets no tag.
  for (const Case& c : {Case{0, 0, false}, Case{1, 3, true}, Case{1, 5, false}, Case{2, 0, true}}) {
    SCOPED_TRACE(testing::Message() << c.goals << " goals, best " << c.storedBest);
    Load(SingleType::ARCADE);
    // The record is set afresh for each case; the last one needs a best of 0 right after a case
    // that stored 5.
    data().SingleRecordFlush(SingleType::ARCADE, 0);
    data().SingleRecordFlush(SingleType::ARCADE, c.storedBest);
    CountDown();
    for (int i = 0; i < c.goals; ++i) Goal(GoalType::CLEAR);
    // Goals and misses always add up to ten shots, which ends the arcade game and makes each goal
    // worth 10%.
    for (int i = c.goals; i < 10; ++i) Miss();
    t.StepSeconds(1.5f);
    auto* over = sv::GameObject::Find("GameOverPanel")->GetComponent<SingleGameOverUIManager>();
    ASSERT_TRUE(over->gameObject()->activeSelf());
    EXPECT_EQ(over->_highScoreTag->activeSelf(), c.tag);
    EXPECT_EQ(over->_infoTexts[2]->text(), "10");
    EXPECT_EQ(over->_infoTexts[5]->text(), std::to_string(c.goals * 10) + "%");
  }
}

TEST_F(SingleScreens, PauseStopsTimeUntilContinued) {
  Load(SingleType::TIME_ATTACK, 3);
  CountDown();
  Goal(GoalType::CLEAR);
  Miss();
  ASSERT_TRUE(t.Call("CourtHud.PauseGame"));
  t.Step();
  auto* pause = sv::GameObject::Find("PausePanel")->GetComponent<SinglePauseUIManager>();
  ASSERT_TRUE(pause->gameObject()->activeSelf());
  EXPECT_EQ(sv::Time::timeScale(), 0);
  // One clear goal gives the score 3, and one goal in two shots gives 50%.
  EXPECT_EQ(pause->_infoTexts[0]->text(), "3");
  EXPECT_EQ(pause->_infoTexts[5]->text(), "50%");
  const int left = mode<SingleModelController>().LeftTime();
  // Frames still run while the scale is 0, so a clock that ignored the pause would lose three
  // seconds here.
  t.StepSeconds(3);
  EXPECT_EQ(mode<SingleModelController>().LeftTime(), left);
  pause->Continue();
  t.Step();
  EXPECT_EQ(sv::Time::timeScale(), 1);
  EXPECT_FALSE(pause->gameObject()->activeSelf());
  EXPECT_TRUE(Open(mode()._mainMenu));
}

}  // namespace
}  // namespace suite
