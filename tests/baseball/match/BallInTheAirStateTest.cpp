/*
 * Plays matches up to a pitch in flight and checks what ends the flight, which state follows and
 * which calls are made on the way. A test usually starts a match, steps to the pitch, sets answers
 * on the fake and steps the app; it then reads State() and the fake's record of calls. That record
 * keeps its order, so front() and back() show what came first or last. Tests with several rows
 * start a fresh match for each, because their counts are per pitch.
 */
#include <vector>

#include "MatchFixture.h"
#include "baseball/match/TestHit.h"

namespace baseball::testing {
namespace {

using BallInTheAirStateTest = MatchTest;

// Frame times that do not divide the pitch's marks evenly (each below the engine's longest
// frame, 1/3 s).
const std::vector<float> kIrregular = {0.05f, 0.3f, 0.01f, 0.12f, 0.25f, 0.017f, 0.2f, 0.09f};

TEST_F(BallInTheAirStateTest, TheScreenSwingsOnlyWhileTheBallIsInTheAir) {
  StartMatch();
  ASSERT_TRUE(StepUntilState("BallInTheAirState"));
  EXPECT_EQ(fake->calls.back(), "SetInAir(true)");
  // With the record emptied, front() below is the first call made by the step that takes the hit,
  // so the swing is seen to stop before anything else.
  fake->calls.clear();
  fake->didHit = true;
  fake->fDidHitTime = 0;
  app->Step();
  EXPECT_EQ(State(), "HitInAirState");
  EXPECT_EQ(fake->calls.front(), "SetInAir(false)");
}

TEST_F(BallInTheAirStateTest, AComputerBattersHitAlreadyDecidedShowsTheBallsTrail) {
  StartMatch({.userIsHome = true});
  ASSERT_TRUE(StepUntilState("ThrowBallState"));
  // With the user at home the computer bats. The hit is set before the flight begins, and a time
  // of 1 still to run keeps the ball in the air after the step, so the trail can be checked in
  // place of SetInAir(true).
  fake->didHit = true;
  fake->fDidHitTime = 1;
  app->Step();
  ASSERT_EQ(State(), "BallInTheAirState");
  EXPECT_TRUE(fake->Has("SetBallTrailRender(true)"));
  EXPECT_FALSE(fake->Has("SetInAir(true)"));
}

// Whatever the frame times, the stolen base's runner starts once, on the frame that passes 2.4 s
// left, and a pitch nobody hit ends as a ball or strike on the frame that passes 3 s.
TEST_F(BallInTheAirStateTest, TheStealStartsOnceAtItsMarkAndThePitchEndsAfterThreeSeconds) {
  struct Case {
    const char* name;
    std::vector<float> frames;
  };
  // The second row's second frame repeats the loop's own float subtraction: 3 - 0.3 leaves 2.7,
  // and taking off 2.7 - 2.4 lands on 2.4 itself, with no rounding error to put it on either side
  // of the mark.
  const std::vector<Case> cases = {
      {"irregular", kIrregular},
      // The second frame ends exactly on 2.4 s left: the mark is reached, not passed, then.
      {"landing on the mark", {0.3f, (3.0f - 0.3f) - 2.4f, 0.1f}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    StartFreshMatch();
    StepToPitch();
    fake->isStealing = true;
    fake->hitResult = EHitResult::SafeOnSteal;

    float left = 3;
    float steals = 0;
    for (size_t i = 0; State() == "BallInTheAirState"; ++i) {
      // Turns a pitch that fails to end into a test failure in place of an endless loop.
      ASSERT_LT(i, 200u);
      const float dt = row.frames[i % row.frames.size()];
      // With the irregular frames, four of them leave 2.52 s and the fifth, of 0.25 s, leaves 2.27
      // s, so the steal is due on the fifth.
      if (left >= 2.4f && left - dt < 2.4f) ++steals;
      // The expected end also covers a frame that begins with under 0.1 s left, even when that
      // frame would not use up the rest.
      const bool lastFrame = left < 0.1f || left - dt < 0;
      app->frameTime = dt;
      app->Step();
      EXPECT_EQ(fake->Count("StartBaserunnerOnSteal(true)"), steals) << "left " << left;
      EXPECT_EQ(State() != "BallInTheAirState", lastFrame) << "left " << left;
      left -= dt;
    }
    EXPECT_EQ(steals, 1);
  }
}

TEST_F(BallInTheAirStateTest, APitchNobodyTouchesBecomesABallOrStrikeAfterThreeSeconds) {
  StartMatch();
  StepToPitch();
  float left = 3;
  size_t i = 0;
  // Stops short of the frame that would take the time below zero: 22 frames leave about 0.18 s,
  // and the next, of 0.2 s, is run on its own below.
  for (; left - kIrregular[i % kIrregular.size()] >= 0; ++i) {
    app->frameTime = kIrregular[i % kIrregular.size()];
    app->Step();
    left -= app->frameTime;
  }
  EXPECT_EQ(State(), "BallInTheAirState");
  app->frameTime = kIrregular[i % kIrregular.size()];
  app->Step();
  EXPECT_EQ(State(), "PostPitchState");
  EXPECT_TRUE(fake->Has("WasPitchAStrike"));
}

TEST_F(BallInTheAirStateTest, TheCatcherThrowsOnAStealJustBeforeTheCatch) {
  for (bool userPitches : {true, false}) {
    SCOPED_TRACE(userPitches ? "user pitches" : "user bats");
    StartFreshMatch({.userIsHome = userPitches});
    StepToPitch();
    fake->isStealing = true;
    // OutOnSteal sends the runner off with false, where the safe steal above passes true, and adds
    // the catcher's throw. SetHit is expected just when the user pitches.
    fake->hitResult = EHitResult::OutOnSteal;
    ASSERT_TRUE(StepUntilState("StealingState"));
    EXPECT_EQ(fake->Count("StartBaserunnerOnSteal(false)"), 1u);
    EXPECT_EQ(fake->Count("HaveCatcherThrowBallOnStealAttempt"), 1u);
    EXPECT_EQ(fake->Has("SetHit"), userPitches);
  }
}

TEST_F(BallInTheAirStateTest, AContactWaitsForTheBallToReachTheBat) {
  StartMatch();
  StepToPitch();
  fake->didHit = true;
  // The contact is known but its time is above zero, so ten steps leave the ball flying; the zero
  // set below lets the hit through.
  fake->fDidHitTime = 0.2f;
  app->Step(10);
  EXPECT_EQ(State(), "BallInTheAirState");
  fake->fDidHitTime = 0;
  app->Step();
  EXPECT_EQ(State(), "HitInAirState");
}

TEST_F(BallInTheAirStateTest, APickOffEndsThePitchAtOnceWithTheCountUntouched) {
  StartMatch();
  StepToPitch();
  // Starting from one strike lets the check at the end catch a count that was cleared as well as
  // one that was raised.
  board().Strikes = 1;
  fake->isPickOff = true;
  app->Step();
  EXPECT_EQ(State(), "PostPitchState");
  EXPECT_TRUE(fake->Has("HideSpeedAndBox"));
  EXPECT_FALSE(fake->Has("ShowBallSpeed"));
  EXPECT_FALSE(fake->Has("WasPitchAStrike"));
  app->Step();
  EXPECT_EQ(State(), "PickOffState");
  EXPECT_EQ(board().Strikes, 1);
  EXPECT_EQ(board().Balls, 0);
}

// A batter backs away from a pitch aimed inside him; a switch hitter never does.
TEST_F(BallInTheAirStateTest, TheBatterBacksAwayFromAPitchInside) {
  struct Case {
    EHandedness hand;
    float across;
    bool driverSaysBackAway;
    bool backsAway;
  };
  // Both limits are excluded: a right-hander backs away at 0.9 but not at 1.0, a left-hander at
  // 3.1 but not at 3.0. In the last row the pitch is well inside, yet the driver's own answer is
  // false and he stays.
  const std::vector<Case> cases = {
      {EHandedness::Right, 0.9f, true, true},  {EHandedness::Right, 1.0f, true, false},
      {EHandedness::Left, 3.1f, true, true},   {EHandedness::Left, 3.0f, true, false},
      {EHandedness::Right, 3.5f, true, false}, {EHandedness::Both, 0.0f, true, false},
      {EHandedness::Both, 4.0f, true, false},  {EHandedness::Right, 0.2f, false, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.hand)) + " at " + std::to_string(row.across));
    StartFreshMatch();
    StepToPitch();
    fake->handedness = row.hand;
    fake->pitchTarget = {row.across, 2};
    fake->answer.isBackAway = row.driverSaysBackAway;
    app->Step();
    EXPECT_EQ(fake->didBackAway, row.backsAway);
    EXPECT_EQ(fake->Has("CrossfadeBatter(BackAway,0.2)"), row.backsAway);
  }
}

TEST_F(BallInTheAirStateTest, AHitBatterReactsAndThePitchEndsInTheHitByPitchState) {
  StartMatch();
  StepToPitch();
  fake->answer.isHitByPitch = true;
  app->Step();
  EXPECT_TRUE(fake->didHitByPitch);
  EXPECT_TRUE(fake->Has("CrossfadeBatter(HitByPitch,0.2)"));
  EXPECT_EQ(State(), "BallInTheAirState");
  // The first answer starts the reaction and leaves the fake's own didHitByPitch set; the flight
  // goes on until this second answer is true.
  fake->answer.didHitByPitch = true;
  app->Step();
  EXPECT_EQ(State(), "HitByPitchState");
}

// While the user pitches, the computer batter is asked once as the ball nears the plate and
// the catcher told once as it nears his glove, unless the batter hit it.
TEST_F(BallInTheAirStateTest, TheComputerBatterAndCatcherAreAskedOncePerPitch) {
  for (bool hit : {false, true}) {
    SCOPED_TRACE(hit ? "hit" : "not hit");
    StartFreshMatch({.userIsHome = true});
    StepToPitch();
    const std::vector<sv::Vector3> path = {{10, 0, 10},       {2.5f, 0, 0}, {1, 0, 1},  {0, 0, 0},
                                           {-0.5f, 0, -0.5f}, {-2, 0, -2},  {-2, 0, -2}};
    size_t read = 0;
    // Each read moves the ball one point along the path, and the last point repeats once the path
    // is used up, so further reads stay in range.
    fake->ball = [&] { return path[std::min(read++, path.size() - 1)]; };
    app->Step();
    EXPECT_FALSE(fake->Has("HitInThrow"));
    app->Step();
    EXPECT_EQ(fake->Count("HitInThrow"), 1u);
    fake->didHit = hit;
    // Eight frames of at most 1/3 s cannot use up 5 s, so the hit stays pending and the missing
    // catcher call is due to didHit, not to a flight that ended early.
    fake->fDidHitTime = 5;
    app->Step(8);
    EXPECT_EQ(fake->Count("HitInThrow"), 1u);
    EXPECT_EQ(fake->Count("CatcherCatchBall"), hit ? 0u : 1u);
  }
}

TEST_F(BallInTheAirStateTest, TheTutorialsTapHintShowsOnceOnItsFirstPitch) {
  for (int pitches : {1, 2}) {
    SCOPED_TRACE(pitches);
    StartFreshMatch({.tutorial = true});
    StepToPitch();
    game().PitchingTeam()->pitchesNum = pitches;
    fake->ball = [] { return sv::Vector3{5, 1, 0}; };
    app->Step(5);
    EXPECT_FALSE(fake->Has("ShowTapHit"));
    // Five steps at this place would show the hint again and again if it were not kept to once.
    fake->ball = [] { return sv::Vector3{2, 1, 3}; };
    app->Step(5);
    EXPECT_EQ(fake->Count("ShowTapHit"), pitches == 1 ? 1u : 0u);
  }
}

TEST_F(BallInTheAirStateTest, TheTestHookSwingsOnceAtItsMark) {
  StartMatch();
  auto* hook = root->gameObject()->AddComponent<TestHit>();
  root->testHit = hook;
  StepToPitch();
  // 0.11 s does not divide the three seconds evenly, and running on to FinishState lets a second
  // swing later in the match be counted too.
  app->frameTime = 0.11f;
  ASSERT_TRUE(StepUntilState("FinishState"));
  EXPECT_EQ(fake->Count("TestHit"), 1u);
}

}  // namespace
}  // namespace baseball::testing
