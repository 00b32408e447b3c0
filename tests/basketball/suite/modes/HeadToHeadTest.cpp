#include <gtest/gtest.h>

#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/court/BasketBall_ShootAI.h"
#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/ShotArc.h"
#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/data/MainMenuManager.h"
#include "basketball/suite/data/SceneNames.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "basketball/suite/modes/ChampionshipsController.h"
#include "basketball/suite/modes/ClassicModelController.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "basketball/suite/screens/ClassicOverPanel.h"
#include "basketball/suite/screens/MatchHud.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/Collision.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "tests/basketball/suite/MatchCourtFixture.h"

namespace suite {
namespace {

using HeadToHead = MatchCourtFixture;

// 0-0 at the end goes to a 10-second overtime; a goal in it wins 1.5 s after the clock, the
// prize (twice the fee) is paid once, and the score panel gives way to the result.
TEST_F(HeadToHead, ClassicTieGoesToOvertimeThenTheWinIsPaidOnce) {
  Load(ControllerMode::Classic);
  Playing();
  EXPECT_EQ(match()->LeftTime(), 5);
  ASSERT_TRUE(t.StepUntil([this] { return match()->LeftTime() == 10; }, 6));
  EXPECT_FALSE(match()->IsTimeOut());
  EXPECT_FALSE(Showing("ScorePanel"));
  Goal(true);
  ToTimeOut();
  t.StepSeconds(1.4f);
  EXPECT_FALSE(Showing("ScorePanel"));
  const int before = Coins();
  t.StepSeconds(0.2f);
  EXPECT_TRUE(Showing("ScorePanel"));
  EXPECT_TRUE(match()->IsPlayerWin());
  EXPECT_EQ(Coins(), before + 200);
  EXPECT_EQ(sv::GameObject::Find("ScorePanel")->transform()->Find("Window/Title")->GetComponent<sv::Text>()->text(),
            "VICTORY");
  t.StepSeconds(3.2f);
  EXPECT_TRUE(Showing("ClassicOverPanel"));
  t.StepSeconds(4);
  auto* over = sv::GameObject::Find("ClassicOverPanel")->GetComponent<ClassicOverPanel>();
  EXPECT_EQ(over->PlayerFee(), 200);
  EXPECT_EQ(over->PrizeCount(), 0);
  EXPECT_EQ(over->CompetitorFee(), 0);
  EXPECT_EQ(Coins(), before + 200);
}

// A prize under 44 still counts over one coin a step and ends: a fee of 20 pays 40 for a win.
TEST_F(HeadToHead, ClassicResultCountEndsForASmallPrize) {
  t.LoadScene("Menu", [](sv::Scene&) { SuiteGlobal::Ensure()._classicEntryFee[0] = 20; });
  Load(ControllerMode::Classic);
  Playing();
  const int before = Coins();
  Goal(true);
  ASSERT_TRUE(t.StepUntil([] { return Showing("ClassicOverPanel"); }, 12));
  EXPECT_EQ(Coins(), before + 40);
  auto* over = sv::GameObject::Find("ClassicOverPanel")->GetComponent<ClassicOverPanel>();
  t.StepSeconds(1 + 41 * 0.05f);
  EXPECT_EQ(over->PlayerFee(), 40);
  EXPECT_EQ(over->PrizeCount(), 0);
  EXPECT_FALSE(Showing("Prize"));
}

// A lost match pays nothing; the computer's points come in through its own shooter.
TEST_F(HeadToHead, ClassicLossPaysNothing) {
  Load(ControllerMode::Classic);
  Playing();
  const int before = Coins();
  Goal(false, GoalType::CLEAR);
  EXPECT_EQ(match()->_competitor.Score(), 3);
  ToTimeOut();
  t.StepSeconds(2);
  EXPECT_TRUE(Showing("ScorePanel"));
  EXPECT_FALSE(match()->IsPlayerWin());
  EXPECT_EQ(Coins(), before);
}

// A ball in the air at the end holds the result on the waiting panel until it lands.
TEST_F(HeadToHead, BallInTheAirAtTheEndIsWaitedFor) {
  Load(ControllerMode::Classic);
  Playing();
  Goal(false);
  side(true)->ShootReset();
  ShootBase::EventShoot.Raise(side(true));
  ASSERT_TRUE(side(true)->BallIsShooting());
  ToTimeOut();
  t.StepSeconds(2);
  EXPECT_TRUE(Showing("WaitingPanel"));
  EXPECT_FALSE(Showing("ScorePanel"));
  sv::Collision floor;
  floor.gameObject = sv::GameObject::Find("Floor");
  side(true)->_currentBall->OnCollisionEnter(floor);
  EXPECT_FALSE(Showing("WaitingPanel"));
  t.StepSeconds(1.6f);
  EXPECT_TRUE(Showing("ScorePanel"));
  EXPECT_FALSE(match()->IsPlayerWin());
}

// Goals 1 and 2 give 40 and 80 energy, goal 3 fills the bar at the old factor, goal 4 counts
// double; a board goal on a 4-point bonus at factor 2 scores 12, on a ball bonus nothing.
// A goal moves its side on to the next shooting spot; a miss leaves it where it stands.
TEST_F(HeadToHead, AGoalMovesItsSideToTheNextSpotAMissDoesNot) {
  Load(ControllerMode::Classic, 30);
  Playing();
  MultiModelController& m = *match();
  // How far the user's shooter stands from spot `i`, in degrees around the hoop.
  auto offSpot = [&](size_t i) {
    const ShootPoint& at = m._shootPoints[i];
    const float placed = ShotArc::PlacedAngle(side(true)->arc, at.angle, at.z, PositionDirection::RIGHT);
    return std::abs(sv::Mathf::DeltaAngle(side(true)->transform()->localEulerAngles().y, placed));
  };
  ASSERT_LT(offSpot(0), 0.01f);
  ShootBase::EventShoot.Raise(side(true));
  ShootBase::EventOnFail.Raise(side(true));
  t.StepSeconds(0.6f);
  EXPECT_EQ(m._player.PosIndex, 0);
  EXPECT_LT(offSpot(0), 0.01f);
  Goal(true);
  t.StepSeconds(0.6f);
  EXPECT_EQ(m._player.PosIndex, 1);
  EXPECT_EQ(m._competitor.PosIndex, 0);
  EXPECT_LT(offSpot(1), 0.01f) << "the goal left the shooter on its spot";
}

TEST_F(HeadToHead, ScoringEnergyAndHoopBonus) {
  Load(ControllerMode::Classic, 30);
  Playing();
  MultiModelController& m = *match();
  Goal(true);
  Goal(true);
  EXPECT_EQ(m._player.Energy(), 80);
  Goal(true);
  EXPECT_EQ(m._player.Score(), 6);
  EXPECT_EQ(m._player.ScoreFactor(), 2);
  Goal(true, GoalType::CLEAR);
  EXPECT_EQ(m._player.Score(), 12);
  EXPECT_EQ(m._player.Energy(), 100);
  HoopCore& hoop = *HoopCore::share;
  struct Case {
    HoopBonusType type;
    int value;
    int points;
  };
  for (const Case& c : {Case{HoopBonusType::SCORE, 4, 12}, Case{HoopBonusType::BALL, 1, 0}}) {
    hoop.ShowBonus();
    hoop._bonusType = c.type;
    hoop._value = c.value;
    const int before = m._player.Score();
    Goal(true, GoalType::HOOP);
    EXPECT_EQ(m._player.Score() - before, c.points);
    EXPECT_FALSE(hoop.IsBonusShow());
  }
  EXPECT_TRUE(m._bonusGetTip->activeSelf());
  t.StepSeconds(10.5f);
  EXPECT_EQ(m._player.ScoreFactor(), 1);
  EXPECT_FALSE(m._player.EnergyBonus());
}

// A championship match: a set won each time brings the second set, then the result; the sets
// go into the user's pairing and the bracket moves on in the menu.
TEST_F(HeadToHead, ChampionshipWonTwoNil) {
  t.LoadScene("Menu", [](sv::Scene&) { CSMatchCore::Add(SuiteGlobal::Ensure()); });
  t.Step(2);
  CSMatchCore::share->DoAI();
  Load(ControllerMode::Tourament);
  auto* cs = dynamic_cast<ChampionshipsController*>(match());
  ASSERT_NE(cs, nullptr);
  EXPECT_EQ(cs->_player.nameText->text(), CSMatchCore::share->Player()->name);
  EXPECT_EQ(cs->_competitor.nameText->text(), CSMatchCore::share->Competitor()->name);
  for (int set = 1; set <= 2; ++set) {
    SCOPED_TRACE(set);
    ASSERT_TRUE(t.StepUntil([] { return Showing("RoundPanel"); }, 8));
    EXPECT_EQ(cs->Round(), set);
    Playing();
    Goal(true);
    ToTimeOut();
    ASSERT_TRUE(t.StepUntil([cs, set] { return cs->_scoreSets[set - 1]._playerScore == 2; }, 3));
  }
  ASSERT_TRUE(t.StepUntil([] { return Showing("CSGameOverLayer"); }, 5));
  EXPECT_TRUE(cs->IsPlayerWin());
  EXPECT_EQ(cs->_playerWinTimes, 2);
  EXPECT_EQ(cs->_competitorWinTimes, 0);
  EXPECT_EQ(sv::GameObject::Find("PlayerSets")->GetComponent<sv::Text>()->text(), "2");
  EXPECT_EQ(sv::GameObject::Find("CompetitorSets")->GetComponent<sv::Text>()->text(), "0");
  const CSMatchGroup* mine = CSMatchCore::share->MyselfGroup();
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(std::max(mine->score1, mine->score2), 2);
  ASSERT_TRUE(t.StepUntil([] { return sv::SceneManager::GetActiveScene().name() == SceneNames::kMenuScene; }, 5));
  EXPECT_EQ(CSMatchCore::share->Status(), CSStatus::SEMIFINAL);
  EXPECT_TRUE(CSMatchCore::share->Promoted());
}

// Sets split 1-1 bring a third set; its winner takes the match.
TEST_F(HeadToHead, ChampionshipSplitSetsPlayAThird) {
  t.LoadScene("Menu", [](sv::Scene&) { CSMatchCore::Add(SuiteGlobal::Ensure()); });
  t.Step(2);
  Load(ControllerMode::Tourament);
  auto* cs = dynamic_cast<ChampionshipsController*>(match());
  for (bool user : {true, false, false}) {
    ASSERT_TRUE(t.StepUntil([] { return Showing("RoundPanel"); }, 8));
    Playing();
    Goal(user);
    ToTimeOut();
    t.StepSeconds(2);
  }
  ASSERT_TRUE(t.StepUntil([] { return Showing("CSGameOverLayer"); }, 5));
  EXPECT_EQ(cs->Round(), 3);
  EXPECT_FALSE(cs->IsPlayerWin());
  EXPECT_EQ(cs->_competitorWinTimes, 2);
}

}  // namespace
}  // namespace suite
