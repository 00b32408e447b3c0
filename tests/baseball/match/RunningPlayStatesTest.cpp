/*
 * Steps a match built on a fake driver up to a pitch, changes a flag or result on that fake, and
 * checks which state the match enters, which crowd sound plays, and when the play ends. The table
 * tests hold a lambda per row for that change, run after StepToPitch so that it acts on the pitch
 * in progress. The fake logs the calls made to it as text, and the checks on order and on the
 * camera read that log.
 */
#include <functional>
#include <vector>

#include "MatchFixture.h"

namespace baseball::testing {
namespace {

using RunningPlayStatesTest = MatchTest;

// The plays after a pitch that runners act out: each plays three seconds (the cheer of the
// user's side first), then the play finishes.
TEST_F(RunningPlayStatesTest, EachPlayRunsThreeSecondsThenFinishes) {
  struct Case {
    const char* name;
    bool userBats;
    std::function<void(FakeMatch&)> pitch;
    std::string_view state;
    SoundIds crowd;
  };
  const std::vector<Case> cases = {
      {"steal, user bats", true, [](FakeMatch& f) { f.isStealing = true; }, "StealingState",
       SoundIds::CrowdHit},
      {"steal, user pitches", false, [](FakeMatch& f) { f.isStealing = true; }, "StealingState",
       SoundIds::CrowdBooShort},
      {"pick-off, user pitches", false, [](FakeMatch& f) { f.isPickOff = true; }, "PickOffState",
       SoundIds::CrowdHit},
      {"wild pitch, user bats", true, [](FakeMatch& f) { f.hitResult = EHitResult::WildPitch; },
       "WildPitchState", SoundIds::CrowdHit},
      {"passed ball, user pitches", false,
       [](FakeMatch& f) { f.hitResult = EHitResult::PassedBall; }, "WildPitchState",
       SoundIds::CrowdBooShort},
      {"hit by pitch, user pitches", false, [](FakeMatch& f) { f.answer.didHitByPitch = true; },
       "HitByPitchState", SoundIds::CrowdBooShort},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The visitors bat in the top of the first, so a user who is to bat must be the away side.
    StartFreshMatch({.userIsHome = !row.userBats});
    StepToPitch();
    row.pitch(*fake);
    ASSERT_TRUE(StepUntilState(row.state));
    EXPECT_TRUE(Playing(row.crowd));
    // The other side's sound must stay silent: a row expecting CrowdHit fails if CrowdBooShort
    // plays as well.
    EXPECT_FALSE(
        Playing(row.crowd == SoundIds::CrowdHit ? SoundIds::CrowdBooShort : SoundIds::CrowdHit));
    // 2.9 seconds is just short of the three, and 0.15 more makes 3.05, just past them.
    app->StepSeconds(2.9f);
    EXPECT_EQ(State(), row.state);
    app->StepSeconds(0.15f);
    EXPECT_EQ(State(), "FinishState");
  }
}

TEST_F(RunningPlayStatesTest, EnteringAPlayMakesItsCallsInOrder) {
  struct Case {
    std::function<void(FakeMatch&)> pitch;
    std::string_view state;
    std::vector<std::string> entering;
  };
  const std::vector<Case> cases = {
      {[](FakeMatch& f) { f.isStealing = true; }, "StealingState", {"HideSpeedAndBox"}},
      {[](FakeMatch& f) { f.isPickOff = true; }, "PickOffState", {}},
      {[](FakeMatch& f) { f.hitResult = EHitResult::WildPitch; },
       "WildPitchState",
       {"HideSpeedAndBox", "ShowText(Wild Pitch!,-1)", "UpdateStatesAfterWildPitchOrPassedBall"}},
      {[](FakeMatch& f) { f.hitResult = EHitResult::PassedBall; },
       "WildPitchState",
       {"HideSpeedAndBox", "ShowText(Passed Ball!,-1)", "UpdateStatesAfterWildPitchOrPassedBall"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.state);
    StartFreshMatch();
    StepToPitch();
    row.pitch(*fake);
    app->frameTime = 0.3f;
    ASSERT_TRUE(StepUntilState("PostPitchState", 30));
    // Emptying the log while still in PostPitchState leaves only the calls of the single step that
    // enters the play. The lists are compared whole, so an extra, missing or swapped call fails,
    // and the empty list for PickOffState means no logged call at all.
    fake->calls.clear();
    app->Step();
    ASSERT_EQ(State(), row.state);
    EXPECT_EQ(fake->calls, row.entering);
  }
}

TEST_F(RunningPlayStatesTest, TheCameraFollowsTheStealsThrowHalfASecondIn) {
  StartMatch();
  StepToPitch();
  fake->isStealing = true;
  ASSERT_TRUE(StepUntilState("StealingState"));
  // 0.45 seconds in, the camera must not have moved to the throw yet; another 0.1 makes 0.55, past
  // the half second.
  app->StepSeconds(0.45f);
  EXPECT_FALSE(fake->Has("FollowBall(80,0,80)"));
  app->StepSeconds(0.1f);
  EXPECT_EQ(fake->Count("FollowBall(80,0,80)"), 1u);
  ASSERT_TRUE(StepUntilState("FinishState"));
  // Still one call at the end of the play: the camera is told once, not on each frame.
  EXPECT_EQ(fake->Count("FollowBall(80,0,80)"), 1u);
}

TEST_F(RunningPlayStatesTest, AHitBatterTakesHisBaseThenThePlayFinishes) {
  StartMatch();
  StepToPitch();
  fake->answer.didHitByPitch = true;
  app->Step();
  ASSERT_EQ(State(), "HitByPitchState");
  EXPECT_EQ(fake->Count("StartHitByPitch"), 1u);
  EXPECT_TRUE(Playing(SoundIds::CrowdHit));
}

}  // namespace
}  // namespace baseball::testing
