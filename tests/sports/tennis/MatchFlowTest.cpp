/*
 * Plays matches on the court scene and checks the score, the panels, the order of serves and the
 * stored settings. Tests enter the court with a number of points to win, award points directly
 * through WinPoint and LosePoint, then step time until the next serve or a final panel. Results
 * are read from the manager, from the visible objects and from Prefs, which hold the goal of the
 * next match and the sound and vibration switches. Settings that the court should start with are
 * written before Enter.
 */
#include "hub/MainCanvasScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"
#include "platform/time/Time.h"
#include "sports/tennis/TennisRules.h"
#include "tests/sports/tennis/CourtFixture.h"
#include "tests/support/ui/UiHelpers.h"

namespace tennis::test {
namespace {

// Needs the hub canvas to be live, so the tests ask for the panels only after Enter.
bool WinPanel() { return hub::MainCanvasScript::instance->LevelComplete->activeSelf(); }
bool FailPanel() { return hub::MainCanvasScript::instance->LevelFailed->activeSelf(); }

TEST_F(CourtTest, TheFirstMatchIsOnePointAndAWinStoresTwo) {
  Enter();
  EXPECT_EQ(manager().pointsToWin, 1);
  manager().WinPoint();
  ASSERT_TRUE(t.StepUntil(WinPanel, 5));
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kPointsToWinKey), 2);
  EXPECT_EQ(sv::Debug::Count("LEVEL COMPLETE"), 1u);
}

TEST_F(CourtTest, AfterTheMatchNoPointCountsAndNoServeComes) {
  Enter();
  manager().WinPoint();
  ASSERT_TRUE(t.StepUntil(WinPanel, 5));
  // The points are awarded once the panel is up, and the eight seconds after them leave time for a
  // reset, a count-down and a serve, none of which may happen.
  t.StepSeconds(3);
  manager().WinPoint();
  manager().LosePoint();
  t.StepSeconds(8);
  EXPECT_EQ(manager().playerPoints, 1);
  EXPECT_EQ(manager().opponentPoints, 0);
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kPointsToWinKey), 2) << "raised once";
  EXPECT_EQ(sv::Debug::Count("LEVEL COMPLETE"), 1u);
  EXPECT_EQ(ball(), nullptr) << "the opponent never served";
  EXPECT_FALSE(Shown("CountDown"));
}

TEST_F(CourtTest, AWinWithFiveStoredStartsAgainAtOne) {
  Enter(5);
  // UntilNextServe must hold after the fifth point as well, although that one ends the match. The
  // stored 5 then goes back to 1 instead of on to 6.
  for (int i = 0; i < 5; ++i) {
    manager().WinPoint();
    ASSERT_TRUE(UntilNextServe());
  }
  EXPECT_TRUE(WinPanel());
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kPointsToWinKey), 1);
}

TEST_F(CourtTest, ALostMatchShowsTheFailPanelAndStoresNothing) {
  // Two points decide this match, so the first loss only leads to another serve and the second
  // brings the fail panel. The stored goal stays at 2: a loss neither raises nor resets it.
  Enter(2);
  manager().LosePoint();
  ASSERT_TRUE(UntilNextServe());
  EXPECT_FALSE(FailPanel());
  manager().LosePoint();
  ASSERT_TRUE(t.StepUntil(FailPanel, 5));
  EXPECT_FALSE(WinPanel());
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kPointsToWinKey), 2);
}

TEST_F(CourtTest, PointsCountedDuringAResetStillCountButStartNoSecondReset) {
  Enter(3);
  manager().WinPoint();
  // This point falls while the reset of the first is still running. It takes the score to 2 of 3,
  // which is match point, and a single wait must be enough to reach the next serve.
  manager().WinPoint();
  EXPECT_EQ(manager().playerPoints, 2);
  ASSERT_TRUE(UntilNextServe());
  EXPECT_TRUE(Shown("MatchPoint"));
  EXPECT_FALSE(WinPanel());
}

TEST_F(CourtTest, MatchPointBannerAtTwoAndNotAtOneAll) {
  // Three points win. At 1-1 each side still needs two, so there is no banner; at 2-1 the player
  // needs only one.
  Enter(3);
  manager().playerServeOnly = true;  // no serve of the opponent scores in between
  manager().WinPoint();
  ASSERT_TRUE(UntilNextServe());
  manager().LosePoint();
  ASSERT_TRUE(UntilNextServe());
  EXPECT_FALSE(Shown("MatchPoint")) << "1-1";
  manager().WinPoint();
  ASSERT_TRUE(UntilNextServe());
  EXPECT_TRUE(Shown("MatchPoint")) << "2-1";
}

TEST_F(CourtTest, ServesAlternateFromThePlayer) {
  Enter(5);
  EXPECT_TRUE(player().showBar) << "the player serves first";
  ServeAfter(0.4f);
  EXPECT_FALSE(player().showBar);
  manager().WinPoint();
  ASSERT_TRUE(UntilNextServe());
  // The player has served the first point, so the next serve is the opponent's and the bar stays
  // hidden.
  EXPECT_FALSE(player().showBar);
  ASSERT_TRUE(t.StepUntil([&] { return ball() && !ball()->playerHit && !ball()->frozen(); }, 5))
      << "the opponent serves after its count-down";
  manager().LosePoint();
  ASSERT_TRUE(UntilNextServe());
  EXPECT_TRUE(player().showBar);
}

TEST_F(CourtTest, TheBallOfAPointGoesWhenThePointEnds) {
  Enter(3);
  ServeAfter(0.4f);
  ASSERT_TRUE(t.StepUntil([&] { return ball() != nullptr; }, 1));
  // Held as a Ref because the ball is destroyed during the test: the Ref then tests false, where a
  // raw pointer would dangle. The ball is out of play at once but goes only during the seconds
  // that follow.
  sv::Ref<TennisBall> served = ball();
  manager().WinPoint();
  EXPECT_TRUE(served->inactive);
  t.StepSeconds(3);
  EXPECT_FALSE(served) << "destroyed";
}

TEST_F(CourtTest, TheCharacterHintNeedsTwentyDiamonds) {
  for (const auto& [diamonds, shown] : {std::pair{19, false}, std::pair{20, true}}) {
    sv::Prefs::SetInt(TennisGameManager::kDiamondsKey, diamonds);
    Enter();
    EXPECT_EQ(Shown("CharacterHint"), shown) << diamonds;
  }
}

TEST_F(CourtTest, AnyNonZeroAudioMutesAndShowsTheMark) {
  // A 2 shows that muting goes by any non-zero value and not by 1 alone. The button then stores 0,
  // so sound is on again after one press.
  sv::Prefs::SetInt(TennisGameManager::kAudioKey, 2);
  Enter();
  EXPECT_TRUE(manager().audioLine->activeSelf());
  EXPECT_TRUE(t.Call("TennisGameManager.SoundButton"));
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kAudioKey), 0);
  EXPECT_FALSE(manager().audioLine->activeSelf());
}

// The basketball games store "Audio" = 1 for sound on: it neither mutes tennis, nor does
// tennis's switch touch it.
TEST_F(CourtTest, TheBasketballSoundSwitchIsNotTennis) {
  sv::Prefs::SetInt("Audio", 1);
  Enter();
  EXPECT_FALSE(manager().audioLine->activeSelf());
  EXPECT_TRUE(t.Call("TennisGameManager.SoundButton"));
  EXPECT_TRUE(manager().audioLine->activeSelf());
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kAudioKey), 1);
  EXPECT_EQ(sv::Prefs::GetInt("Audio"), 1);
}

TEST_F(CourtTest, TheVibrationSettingSilencesThePulses) {
  sv::Prefs::SetInt(TennisGameManager::kHapticKey, 1);
  Enter(5);
  EXPECT_TRUE(manager().vibrateLine->activeSelf());
  auto* haptics = sv::Haptics::manager();
  ASSERT_NE(haptics, nullptr);
  // Pulses are compared with this count, since entering the court may already have added some.
  // With the setting at 1 a point adds none; after the button it must add exactly one.
  const int before = haptics->total();
  manager().WinPoint();
  ASSERT_TRUE(UntilNextServe());
  EXPECT_EQ(haptics->total(), before);
  EXPECT_TRUE(t.Call("TennisGameManager.VibrationButton"));
  manager().WinPoint();
  ASSERT_TRUE(UntilNextServe());
  EXPECT_EQ(haptics->total(), before + 1);
}

TEST_F(CourtTest, PauseFreezesAfterAThirdOfASecondAndAQuickResumeCancelsIt) {
  Enter();
  EXPECT_TRUE(t.Call("TennisGameManager.Pause"));
  EXPECT_TRUE(Shown("PausePanel"));
  // Half a second is longer than the delay of the freeze, so the time scale must be 0 by now, and
  // the swipe that follows may not serve.
  t.StepSeconds(0.5f);
  EXPECT_EQ(sv::Time::timeScale(), 0);
  SwipeUp();
  EXPECT_TRUE(player().showBar) << "no serve while paused";
  EXPECT_EQ(ball(), nullptr);
  EXPECT_TRUE(t.Call("TennisGameManager.Pause"));
  EXPECT_EQ(sv::Time::timeScale(), 1);

  // The second press comes after 0.1 s, while the freeze is still pending. If it were not
  // cancelled, time would stop after the panel had closed.
  EXPECT_TRUE(t.Call("TennisGameManager.Pause"));
  t.StepSeconds(0.1f);
  EXPECT_TRUE(t.Call("TennisGameManager.Pause"));
  t.StepSeconds(0.5f);
  EXPECT_EQ(sv::Time::timeScale(), 1) << "the pending freeze was cancelled";
  EXPECT_FALSE(Shown("PausePanel"));
}

TEST_F(CourtTest, TheNextButtonHandsOverToGameFourteen) {
  Enter();
  manager().WinPoint();
  ASSERT_TRUE(t.StepUntil(WinPanel, 5));
  ASSERT_TRUE(sv::test::UiHelpers::PressButton(t, "NextButton"));
  // Not only must the next scene be active: the manager's instance has to be gone as well, so that
  // it does not outlive the court.
  EXPECT_EQ(ActiveIndex(), kNextGame);
  EXPECT_FALSE(TennisGameManager::instance);
}

}  // namespace
}  // namespace tennis::test
