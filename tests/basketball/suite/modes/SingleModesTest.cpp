#include <gtest/gtest.h>

#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/data/GameSoundController.h"
#include "basketball/suite/modes/ArcadeController.h"
#include "basketball/suite/modes/FreeThrowController.h"
#include "basketball/suite/modes/NotMissController.h"
#include "basketball/suite/modes/ThreePointController.h"
#include "basketball/suite/modes/TimeAttackController.h"
#include "hub/MainCanvasScript.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "tests/support/ui/UiHelpers.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/HostBridge.h"
#include "platform/ui/Text.h"
#include "tests/basketball/suite/SuiteCourtFixture.h"

namespace suite {
namespace {

using SingleModes = SuiteCourtFixture;

// Puts a bonus of a kind and value on the hoop, as its draw would.
void Bonus(HoopBonusType type, int value) {
  HoopCore& hoop = *HoopCore::share;
  hoop.SetPercent(100, 0, 0);
  hoop.ShowBonus();
  hoop._bonusType = type;
  hoop._value = value;
}

// A court makes the controller of the chosen play: nothing without a play model, and no mode
// controller for a single-player mode of NONE.
TEST_F(SingleModes, CourtMakesOnlyTheChosenController) {
  t.LoadScene("Court", [](sv::Scene&) { CourtScenes::Build(2); });
  t.Step(2);
  EXPECT_FALSE(GameController::share);
  Load(SingleType::NONE);
  EXPECT_FALSE(GameController::share);
  EXPECT_NE(sv::GameObject::Find("SingleController(Clone)"), nullptr);
  Load(SingleType::TIME_ATTACK, 3);
  EXPECT_NE(dynamic_cast<TimeAttackController*>(GameController::share.get()), nullptr);
  EXPECT_EQ(data().GameSceneID(), 3);
}

TEST_F(SingleModes, CountDownShowsThreeTwoOneThenLetsTheShooterShoot) {
  Load(SingleType::ARCADE);
  ArcadeController& arcade = mode<ArcadeController>();
  EXPECT_TRUE(arcade.IsTimeOut());
  EXPECT_FALSE(shooter()->_gameStart);
  t.Step(2);
  ASSERT_TRUE(arcade._countDownText);
  EXPECT_EQ(arcade._countDownText->text(), "3");
  t.StepSeconds(1.05f);
  EXPECT_EQ(arcade._countDownText->text(), "2");
  t.StepSeconds(1.0f);
  EXPECT_EQ(arcade._countDownText->text(), "1");
  EXPECT_TRUE(arcade.IsTimeOut());
  t.StepSeconds(1.0f);
  EXPECT_FALSE(arcade.IsTimeOut());
  EXPECT_TRUE(shooter()->_gameStart);
  EXPECT_FALSE(arcade._countDownText->gameObject()->activeSelf());
}

// 3 for a clean goal, 2 off the ring, 2 off the board without a bonus (a hoop goal still);
// three goals fill the energy and double the factor: a clean goal then scores 6 and a board
// goal collecting a 6-point bonus 16.
TEST_F(SingleModes, ScoringByGoalKindEnergyAndHoopBonus) {
  Load(SingleType::ARCADE);
  CountDown();
  ArcadeController& arcade = mode<ArcadeController>();
  Goal(GoalType::CLEAR);
  EXPECT_EQ(arcade.GetScore(), 3);
  Goal(GoalType::NORMAL);
  EXPECT_EQ(arcade.GetScore(), 5);
  EXPECT_EQ(arcade._player.ScoreFactor(), 1);
  Goal(GoalType::HOOP);
  EXPECT_EQ(arcade.GetScore(), 7);
  EXPECT_EQ(arcade._player.HoopGoals, 1);
  EXPECT_EQ(arcade._player.ScoreFactor(), 2);
  EXPECT_TRUE(arcade._player.EnergyBonus());
  Goal(GoalType::CLEAR);
  EXPECT_EQ(arcade.GetScore(), 13);
  Bonus(HoopBonusType::SCORE, 6);
  Goal(GoalType::HOOP);
  EXPECT_EQ(arcade.GetScore(), 29);
  EXPECT_EQ(arcade._player.hoopBonus[2], 1);
  EXPECT_FALSE(HoopCore::share->IsBonusShow());
  // Coins: 2 clean x 2 + 29 / 2 + 2 board x 5.
  EXPECT_EQ(arcade.GetReward(), 4 + 14 + 10);
}

// The game ends with the last ball: best score and coins are booked once, and the game-over
// panel opens after the one-second wait.
TEST_F(SingleModes, ArcadeEndsWithTheLastBallAndBooksOnce) {
  Load(SingleType::ARCADE);
  CountDown();
  ArcadeController& arcade = mode<ArcadeController>();
  ASSERT_EQ(arcade.LeftBall(), 10);
  for (int i = 0; i < 9; ++i) Miss();
  EXPECT_EQ(arcade.LeftBall(), 1);
  EXPECT_FALSE(arcade.IsTimeOut());
  Goal(GoalType::NORMAL);
  Goal(GoalType::NORMAL);  // a late second report of the last shot changes nothing
  EXPECT_TRUE(arcade.IsTimeOut());
  EXPECT_FALSE(Open(arcade._gameOverMenu));
  t.StepSeconds(1.1f);
  EXPECT_TRUE(Open(arcade._gameOverMenu));
  EXPECT_EQ(data().GetSingleRecord(SingleType::ARCADE), 4);
  EXPECT_EQ(Coins(), 2);
  arcade.GameOver();
  EXPECT_EQ(Coins(), 2);
  // A lower score later is no new best.
  arcade.StartGame();
  CountDown();
  for (int i = 0; i < 10; ++i) Miss();
  t.StepSeconds(1.1f);
  EXPECT_EQ(data().GetSingleRecord(SingleType::ARCADE), 4);
}

TEST_F(SingleModes, TimedGameRunsItsClockAndWaitsForTheShotInTheAir) {
  Load(SingleType::TIME_ATTACK);
  CountDown();
  TimeAttackController& attack = mode<TimeAttackController>();
  EXPECT_EQ(attack.LeftTime(), 60);
  t.StepSeconds(10.05f);
  EXPECT_EQ(attack.LeftTime(), 50);
  // A ball is launched just before the clock runs out.
  t.StepSeconds(49.5f);
  Fly();
  t.StepSeconds(1.0f);
  EXPECT_EQ(attack.LeftTime(), 0);
  EXPECT_TRUE(attack.IsTimeOut());
  t.StepSeconds(2);
  EXPECT_FALSE(Open(attack._gameOverMenu));
  ShootBase::EventOnGoal.Raise(GoalType::CLEAR, shooter());
  EXPECT_EQ(attack.GetScore(), 3);
  t.StepSeconds(1.1f);
  EXPECT_TRUE(Open(attack._gameOverMenu));
  EXPECT_EQ(data().GetSingleRecord(SingleType::TIME_ATTACK), 3);
}

// The court wires the hoop's bonus: the edge takes the bonus's colour and, with the sign,
// fades in on the board over the ring; hiding clears both.
TEST_F(SingleModes, HoopBonusShowsOnTheBoardInItsColour) {
  Load(SingleType::TIME_ATTACK);
  HoopCore& hoop = *HoopCore::share;
  ASSERT_TRUE(hoop._hoopEdge && hoop._bonusImage) << "the court shows the bonus nowhere";
  ASSERT_EQ(hoop._bonusSprites.size(), 5u);
  ASSERT_GE(hoop._edgeColors.size(), 3u);
  hoop.SetPercent(0, 100, 0);  // a ball: sprite 3, colour 1
  hoop.ShowBonus();
  EXPECT_EQ(hoop._hoopEdge->color().a, 0);
  t.StepSeconds(HoopCore::kFadeSeconds + 0.05f);
  sv::Color edge = hoop._edgeColors[1];
  edge.a = 1;
  EXPECT_EQ(hoop._hoopEdge->color(), edge);
  EXPECT_EQ(hoop._bonusImage->color().a, 1);
  ASSERT_TRUE(hoop._bonusImage->sprite().has_value());
  EXPECT_EQ(hoop._bonusImage->sprite()->name, hoop._bonusSprites[3]->name);
  const sv::Vector3 ring = sv::Camera::main()->WorldToScreenPoint(sv::GameObject::Find("Ring")->transform()->position());
  for (sv::Image* image : {hoop._hoopEdge.get(), hoop._bonusImage.get()}) {
    const auto at = sv::test::UiHelpers::ScreenCenter(*image->gameObject());
    ASSERT_TRUE(at.has_value()) << image->gameObject()->name() << " is not on screen";
    EXPECT_NEAR(at->x, ring.x, 0.15f * static_cast<float>(sv::Screen::width())) << image->gameObject()->name();
    EXPECT_GT(at->y, ring.y) << image->gameObject()->name() << " is not above the ring";
  }
  hoop.HideBonus();
  EXPECT_EQ(hoop._hoopEdge->color().a, 0);
  EXPECT_EQ(hoop._bonusImage->color().a, 0);
}

// The alert sounds with 5, 4, 3, 2 and 1 seconds left, and not as the clock reaches 0.
TEST_F(SingleModes, TheClockAlertsInTheLastFiveSecondsButNotAtTheEnd) {
  Load(SingleType::TIME_ATTACK);
  GameSoundController& sound = *GameSoundController::share;
  // A tenth of a second of sound, so each alert has ended before the next second; the end sound
  // and hoop-bonus sounds are silenced, so only an alert can be playing.
  sound.timeAlert = std::make_shared<sv::AudioClip>(
      "Alert", std::vector<int16_t>(sv::AudioClip::kFrequency / 10 * sv::AudioClip::kChannels, 1000));
  sound.timeOut = sound.hoopBonus = nullptr;
  CountDown();
  TimeAttackController& attack = mode<TimeAttackController>();
  for (int left = 6; left >= 0; --left) {
    ASSERT_TRUE(t.StepUntil([&] { return attack.LeftTime() == left; }, 61)) << left;
    EXPECT_EQ(sound.thisAudio->isPlaying(), left >= 1 && left <= 5) << left << " s left";
  }
}

// The energy drains in steps of a tenth of a second; empty, the factor is 1 again. A bonus due while a ball flies
// shows only once it has landed.
TEST_F(SingleModes, EnergyDrainsAndBonusWaitsForTheBallToLand) {
  Load(SingleType::TIME_ATTACK);
  CountDown();
  TimeAttackController& attack = mode<TimeAttackController>();
  for (int i = 0; i < 3; ++i) Goal(GoalType::NORMAL);
  EXPECT_EQ(attack._player.ScoreFactor(), 2);
  t.StepSeconds(5);
  EXPECT_GT(attack._player.Energy(), 40);
  EXPECT_LT(attack._player.Energy(), 60);
  EXPECT_EQ(attack._player.ScoreFactor(), 2);
  t.StepSeconds(7);
  EXPECT_EQ(attack._player.Energy(), 0);
  EXPECT_EQ(attack._player.ScoreFactor(), 1);

  HoopCore::share->HideBonus();
  Fly();
  t.StepSeconds(static_cast<float>(attack._hoopBonusCond) + 0.5f);
  EXPECT_FALSE(HoopCore::share->IsBonusShow());
  Land();
  t.Step(2);
  EXPECT_TRUE(HoopCore::share->IsBonusShow());
}

// Goals cost nothing, each miss a ball; the third miss ends in the relive offer. The host's
// relive revives only that offer, by a positive amount.
TEST_F(SingleModes, NotMissOffersAReliveThatOnlyThatOfferTakes) {
  Load(SingleType::NOT_MISS);
  CountDown();
  NotMissController& notMiss = mode<NotMissController>();
  sv::HostBridge::Send("SuiteGlobal", "OnMessageVideoRelive", "5");
  t.Step();
  EXPECT_EQ(notMiss.LeftBall(), 3);
  for (int i = 0; i < 6; ++i) Goal(GoalType::NORMAL);
  Miss();
  Miss();
  EXPECT_EQ(notMiss.LeftBall(), 1);
  Miss();
  t.StepSeconds(1.1f);
  EXPECT_TRUE(Open(notMiss._extraMenu));
  EXPECT_TRUE(notMiss.ReliveOffered());
  EXPECT_EQ(Coins(), 0);
  for (const char* bad : {"0", "-2", "lots"}) {
    sv::HostBridge::Send("SuiteGlobal", "OnMessageVideoRelive", bad);
    t.Step();
    EXPECT_TRUE(notMiss.ReliveOffered()) << bad;
  }
  sv::HostBridge::Send("SuiteGlobal", "OnMessageVideoRelive", "2");
  t.Step();
  EXPECT_FALSE(notMiss.ReliveOffered());
  EXPECT_EQ(notMiss.LeftBall(), 2);
  CountDown();
  Miss();
  Miss();
  t.StepSeconds(1.1f);
  ASSERT_TRUE(notMiss.ReliveOffered());
  notMiss.GameOver();
  EXPECT_TRUE(Open(notMiss._gameOverMenu));
  // Six ring goals, the last three doubled by the full energy.
  EXPECT_EQ(data().GetSingleRecord(SingleType::NOT_MISS), 18);
  EXPECT_EQ(Coins(), 9);
}

// Every shot from the free-throw spot; a ball bonus gives a ball.
TEST_F(SingleModes, FreeThrowShootsFromItsSpotAndABallBonusAddsABall) {
  Load(SingleType::FREE_THROW, 5);
  CountDown();
  FreeThrowController& free = mode<FreeThrowController>();
  const auto atSpot = [&] {
    const sv::Vector3 local = shooter()->transform()->InverseTransformPoint(shooter()->_shootPoint);
    return std::abs(shooter()->transform()->localEulerAngles().y) < 0.01f &&
           std::abs(local.z + free._fixPoint.z) < 0.01f;
  };
  EXPECT_TRUE(atSpot());
  Miss();
  EXPECT_EQ(free.LeftBall(), 9);
  EXPECT_TRUE(atSpot());
  Bonus(HoopBonusType::BALL, 1);
  Goal(GoalType::HOOP);
  EXPECT_EQ(free.LeftBall(), 10);
  EXPECT_EQ(free._player.hoopBonus[3], 1);
  EXPECT_TRUE(atSpot());
}

// Five shots from each of five spots: the 25th shot ends the game with time left.
TEST_F(SingleModes, ThreePointStopsAfterTheTwentyFifthShot) {
  Load(SingleType::THREE_POINT, 5);
  CountDown();
  ThreePointController& three = mode<ThreePointController>();
  for (int shot = 1; shot < 25; ++shot) {
    Goal(GoalType::NORMAL);
    EXPECT_EQ(three._pointIndex, shot / 5) << shot;
  }
  EXPECT_FALSE(three._ballClear);
  EXPECT_GT(three.LeftTime(), 0);
  Goal(GoalType::NORMAL);
  EXPECT_TRUE(three._ballClear);
  EXPECT_TRUE(three.IsEnding());
  t.StepSeconds(1.1f);
  EXPECT_TRUE(Open(three._gameOverMenu));
  // 25 ring goals, all but the first three doubled.
  EXPECT_EQ(data().GetSingleRecord(SingleType::THREE_POINT), 94);
}

TEST_F(SingleModes, MissionScoreExactlyFailsOnPassingAndShowsTheChainPanel) {
  mission = TaskProfile{.singleType = SingleType::ARCADE, .targetType = TaskTargetType::ScoreExactly, .target = 4};
  Load(SingleType::ARCADE);
  ASSERT_TRUE(Open(mode()._missionDisplay));
  mode().PlayImmediate();
  CountDown();
  Goal(GoalType::CLEAR);
  Goal(GoalType::CLEAR);
  EXPECT_FALSE(mode()._isTaskFinished);
  EXPECT_FALSE(shooter()->_gameStart);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(hub::MainCanvasScript::instance->LevelFailed->activeSelf());
}

}  // namespace
}  // namespace suite
