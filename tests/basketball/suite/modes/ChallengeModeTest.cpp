#include <gtest/gtest.h>

#include "basketball/suite/modes/ChallengeController.h"
#include "hub/MainCanvasScript.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/AdsSystem.h"
#include "platform/services/SimulatedAdNetwork.h"
#include "tests/support/ui/UiHelpers.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"

namespace suite {
namespace {

class ChallengeMode : public SuiteCourtFixture {
 protected:
  ChallengeController& challenge() { return mode<ChallengeController>(); }
  // Into play on the level the menu shows, with a small target.
  void PlayLevel(int target) {
    challenge().SetTargetScore(target);
    challenge().StartLevel();
    CountDown();
  }
  bool Won() { return hub::MainCanvasScript::instance->LevelComplete->activeSelf(); }
  bool Failed() { return hub::MainCanvasScript::instance->LevelFailed->activeSelf(); }
};

TEST(ChallengeTables, PastTheTableEachLevelAddsTwoHundredFifty) {
  ChallengeController c;
  c._challengeLevelScores = {100, 200, 300};
  c._challengeLevelTime = {60, 60, 90};
  struct Row {
    int level, target, time;
  };
  for (Row row : {Row{1, 100, 60}, Row{2, 200, 60}, Row{3, 300, 90}, Row{4, 550, 340}, Row{5, 800, 590}}) {
    EXPECT_EQ(c.GetTarget(row.level), row.target) << row.level;
    EXPECT_EQ(c.GetTime(row.level), row.time) << row.level;
  }
}

TEST_F(ChallengeMode, FirstVisitOpensTheMenuOnLevelOneAndNothingRuns) {
  Load(SingleType::CHALLENGE);
  EXPECT_EQ(challenge()._state, ChallengeState::NEW);
  EXPECT_EQ(challenge()._currentLevel, 1);
  EXPECT_TRUE(Open(challenge()._challengeMenu));
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level", -1), 0);
  t.StepSeconds(5);
  EXPECT_TRUE(challenge().IsTimeOut());
}

// A goal reaching the target wins at once: progress saved, coins paid once, the chain's win
// panel shown; the clock running out later books nothing more. The next visit continues.
TEST_F(ChallengeMode, ReachingTheTargetWinsOnceAndTheNextVisitContinues) {
  Load(SingleType::CHALLENGE);
  PlayLevel(5);
  Goal(GoalType::CLEAR);
  EXPECT_FALSE(Won());
  Goal(GoalType::CLEAR);
  EXPECT_TRUE(Won());
  EXPECT_EQ(challenge()._state, ChallengeState::SUCCESS);
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level"), 1);
  EXPECT_EQ(data().GetSingleRecord(SingleType::CHALLENGE), 6);
  const int paid = 2 * 2 + 6 / 2;
  EXPECT_EQ(Coins(), paid);
  Goal(GoalType::CLEAR);
  t.StepSeconds(65);
  EXPECT_EQ(Coins(), paid);
  EXPECT_FALSE(Failed());
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level"), 1);

  Load(SingleType::CHALLENGE);
  EXPECT_EQ(challenge()._state, ChallengeState::CONTINUE);
  EXPECT_EQ(challenge()._currentLevel, 2);
  EXPECT_EQ(challenge().GetScore(), 0);
}

TEST_F(ChallengeMode, ClockOutOnePointShortFailsAndStoresNothing) {
  Load(SingleType::CHALLENGE);
  PlayLevel(4);
  Goal(GoalType::CLEAR);
  t.StepSeconds(62);
  EXPECT_TRUE(Failed());
  EXPECT_FALSE(Won());
  EXPECT_EQ(challenge()._state, ChallengeState::FAILED);
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level"), 0);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(challenge().ReliveOffered());
  // A retry keeps the score reached and hides the fail panel.
  challenge().RetryLevel();
  EXPECT_FALSE(Failed());
  EXPECT_EQ(challenge().GetScore(), 3);
  EXPECT_FALSE(challenge().ReliveOffered());
}

TEST_F(ChallengeMode, AShotInTheAirAtZeroThatReachesTheTargetWins) {
  Load(SingleType::CHALLENGE);
  PlayLevel(3);
  t.StepSeconds(59.5f);
  Fly();
  t.StepSeconds(3);
  EXPECT_FALSE(Failed());
  EXPECT_FALSE(Won());
  ShootBase::EventOnGoal.Raise(GoalType::CLEAR, shooter());
  EXPECT_TRUE(Won());
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level"), 1);
}

// The fail panel offers what the chain's does: the back key goes back to the challenge's menu,
// and the skip passes the level for a video watched to its end.
TEST_F(ChallengeMode, TheFailPanelsBackKeyOpensTheMenuAndItsSkipPassesTheLevel) {
  Load(SingleType::CHALLENGE);
  PlayLevel(4);
  t.StepSeconds(62);
  ASSERT_TRUE(Failed());
  t.Back();
  t.Step();
  EXPECT_FALSE(Failed());
  EXPECT_TRUE(Open(challenge()._challengeMenu));

  PlayLevel(4);
  t.StepSeconds(62);
  ASSERT_TRUE(Failed());
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "SkipButton"));
  sv::SimulatedAdNetwork& ads = *t.app().System<sv::AdsSystem>().network();
  ASSERT_NE(ads.fullScreen(), sv::FullScreenAd::None) << "no video shown";
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level"), 0) << "passed before the video ended";
  t.StepUntil([&] { return ads.secondsLeft() <= 0; }, sv::SimulatedAdNetwork::kRewardedSeconds + 1);
  t.Step(2);
  EXPECT_FALSE(Failed());
  EXPECT_EQ(sv::Prefs::GetInt("CD_Level"), 1);
  EXPECT_EQ(challenge()._currentLevel, 2);
  CountDown();
  EXPECT_EQ(challenge().LeftTime(), challenge().ChallengeTime);
}

}  // namespace
}  // namespace suite
