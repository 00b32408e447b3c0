/*
 * Plays serves and returns with simulated touches and checks what they do to the ball. A test
 * enters the court, serves, and steps until Incoming says that the opponent's ball can be hit;
 * then it swipes or holds a finger down and looks at the ball, the score, the sound and the
 * pulses. A touch makes a playable ball hang still, and without a swipe in time the ball flies on
 * as before.
 */
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Haptics.h"
#include "sports/tennis/TennisRules.h"
#include "tests/sports/tennis/CourtFixture.h"

namespace tennis::test {
namespace {

// The opponent's ball is within the player's reach and still coming.
bool Incoming(TennisBall* ball, const TennisPlayer& player) {
  // The null check comes first because there is no ball before a serve. A ball the player has
  // already hit, or one that is held still, does not count as coming.
  return ball && !ball->playerHit && !ball->frozen() && player.ringShown();
}

TEST_F(CourtTest, AServeIsReturnedAndAWideSwipeWinsThePoint) {
  Enter(3);
  ServeAfter(0.4f);
  ASSERT_TRUE(t.StepUntil([&] { return Incoming(ball(), player()); }, 4))
      << "the opponent returns the serve into the player's reach";
  // Taken just before the swipe, so that pulses from the serve do not enter the comparison.
  const int pulses = sv::Haptics::manager()->count(sv::HapticPulse::MediumImpact);
  // Across the screen to the left: toward positive x, away from the opponent.
  t.Swipe({300, 300}, {80, 340}, 0.1f);
  t.Step();
  EXPECT_TRUE(ball()->playerHit);
  EXPECT_TRUE(player().hitAudio->isPlaying()) << "the racket sounds";
  EXPECT_EQ(sv::Haptics::manager()->count(sv::HapticPulse::MediumImpact), pulses + 1)
      << "one pulse at the touch";
  ASSERT_TRUE(t.StepUntil([&] { return manager().playerPoints + manager().opponentPoints > 0; },
                          4));
  EXPECT_EQ(manager().playerPoints, 1);
}

// The opponent's ball can be played for about a fifth of a second from the moment the ring
// shows: a touch early, midway or late in that time sends it back over the net, and the point
// goes on or is won.
TEST_F(CourtTest, AReturnTouchIsTakenForAFifthOfASecond) {
  // Each pass starts a new match. The delay runs from the moment the ring shows and the swipe
  // takes another 0.09 s, so the latest one ends 0.25 s after the ring.
  for (const float late : {0.0f, 0.08f, 0.16f}) {
    Enter(3);
    ServeAfter(0.4f);
    ASSERT_TRUE(t.StepUntil([&] { return Incoming(ball(), player()); }, 4)) << late;
    t.StepSeconds(late);
    t.Swipe({300, 300}, {150, 330}, 0.09f);
    t.Step();
    ASSERT_TRUE(ball()->playerHit) << late;
    // Waits for one of two ends: the opponent hits the ball back, which clears playerHit, or the
    // point is over. A point for the opponent would mean that the return failed.
    ASSERT_TRUE(t.StepUntil([&] { return !ball()->playerHit || manager().resetting; }, 3)) << late;
    EXPECT_EQ(manager().opponentPoints, 0) << "returned " << late << " s after the ring showed";
  }
}

TEST_F(CourtTest, ATouchThatIsNotASwipeLetsTheBallFlyOn) {
  Enter(3);
  ServeAfter(0.4f);
  ASSERT_TRUE(t.StepUntil([&] { return Incoming(ball(), player()); }, 4));
  // Taken before the touch, because the ball has to pick up this velocity again once it stops
  // hanging.
  const sv::Vector3 coming = ball()->rb->velocity();
  t.Press({270, 300});
  t.Step();
  EXPECT_TRUE(ball()->frozen()) << "the ball hangs while the finger is down";
  // The finger is still down here: only the end of the drag time can free the ball, and the extra
  // 0.1 s is margin for the frames.
  ASSERT_TRUE(t.StepUntil([&] { return !ball()->frozen(); }, player().maxDragTime + 0.1f))
      << "held past the drag time";
  EXPECT_NEAR(sv::Vector3::Distance(ball()->rb->velocity(), coming), 0, 0.5f);
  EXPECT_FALSE(ball()->playerHit);
  t.Release({270, 300});
}

TEST_F(CourtTest, ATapOnTheServeKeepsTheBarRunning) {
  Enter(3);
  t.StepSeconds(0.3f);
  t.Tap({270, 300});
  t.StepSeconds(0.2f);
  EXPECT_TRUE(player().showBar);
  EXPECT_EQ(ball(), nullptr);
}

TEST_F(CourtTest, AFullBarServeIsAPowerServeAndEarnsADiamond) {
  Enter(3);
  // Waits for the fill itself and not for a fixed time, so the test does not depend on how fast
  // the bar runs.
  ASSERT_TRUE(t.StepUntil([&] { return player().fill() > TennisRules::kDiamondShot; }, 5));
  SwipeUp();
  EXPECT_GT(player().lastFillAmount, TennisRules::kDiamondShot);
  t.StepSeconds(0.4f);
  EXPECT_EQ(sv::Prefs::GetInt(TennisGameManager::kDiamondsKey), 1);
  ASSERT_NE(ball(), nullptr);
  EXPECT_GT(ball()->rb->velocity().z, player().force);
}

TEST_F(CourtTest, ASwipeRightAimsTheServeTowardNegativeX) {
  Enter(3);
  ServeAfter(0.4f, 120);
  // The aim is read from where the opponent is sent. Its sign is opposite to the swipe, and its
  // size stays within moveRange.
  EXPECT_LT(opponent().target.x, 0);
  EXPECT_GE(opponent().target.x, -player().moveRange);
}

TEST_F(CourtTest, TheSwipeHintShowsOnlyInTheFirstMatch) {
  for (const int match : {0, 1}) {
    sv::Prefs::SetInt(TennisGameManager::kMatchKey, match);
    Enter(3);
    ServeAfter(0.4f);
    EXPECT_EQ(player().swipeLabelCount, 0) << "never on the serve";
    ASSERT_TRUE(t.StepUntil([&] { return Incoming(ball(), player()); }, 4));
    EXPECT_EQ(player().swipeLabelCount, match == 0 ? 1 : 0);
  }
}

}  // namespace
}  // namespace tennis::test
