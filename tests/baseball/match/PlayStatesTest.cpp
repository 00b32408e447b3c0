/*
 * Plays the match from the moment the bat meets the ball to the end of the play, the half inning,
 * the game or the tutorial. A test sets the answers and flags on the fake, runs frames, then
 * checks the state, the calls the fake recorded and the sounds. StartHit, Land, FieldBall and
 * TouchBase each advance the match, and are called in the order a real play would take. Delays are
 * checked from both sides: just before the limit nothing has happened, just after it the change
 * has come. Result and answers must be set before the frame that reads them.
 */
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "baseball/foundation/common/GlobeData.h"

namespace baseball::testing {
namespace {

// The match with its own states after contact; the fake stands in for the driver, the rules and
// field play, whose flags the tests raise as the fielders would.
class PlayStatesTest : public MatchTest {
 protected:
  // A pitch the batter hits: the ball is struck and the machine is in HitInAirState.
  void StartHit(EHitResult result, bool userBats = true) {
    // The match opens in the top half, when the visiting team bats, so the user bats when he is
    // not the home team.
    StartFreshMatch({.userIsHome = !userBats, .playStates = true});
    StepToPitch();
    // The result is decided before the contact frame, since the states after contact choose their
    // path by it.
    fake->hitResult = result;
    fake->didHit = true;
    fake->fDidHitTime = 0;
    app->Step();
    // A fatal failure here leaves this helper but not the test that called it, which runs on and
    // fails at its own checks.
    ASSERT_EQ(State(), "HitInAirState");
  }
  // The ball comes down untouched and HitLandState is entered.
  void Land() {
    // No state is asserted here because the result decides it: a fly ball stays in HitInAirState,
    // a home run is already in FinishState after this frame, and a grounder is in HitLandState.
    fake->answer.ballHasLanded = true;
    app->Step();
  }
  // Used for a catch, a fielded grounder and a ball picked up after an error. The number decides
  // the path of a landed ball: 4 and 5 lead to FieldedInfieldState, 7 and 8 to the outfield side.
  void FieldBall(int fielder) {
    fake->iFieldingPlayerWithBall = fielder;
    fake->bBallFieldedOrCaught = true;
    app->Step();
  }
  // The flag is an event for one frame: the state that handles it lowers it again, so a second
  // touch has to raise it anew.
  void TouchBase(int base) {
    fake->iBaseTouchedByFielder = base;
    fake->bFielderTouchingBaseWithBall = true;
    app->Step();
  }
};

TEST_F(PlayStatesTest, TheHitStartsTheBallAndTheRunnersInOrder) {
  struct Case {
    bool userBats;
    std::vector<std::string> entering;
  };
  // The batting user gets the caption, while SetHit is called only when the user pitches. In both
  // cases the runners' display comes before StartHitBall.
  const std::vector<Case> cases = {
      {true, {"ShowDialogMidText(Great!)", "HideBattingBox", "ShowBaseRun", "StartHitBall"}},
      {false, {"HideBattingBox", "ShowBaseRun", "SetHit", "StartHitBall"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.userBats ? "user bats" : "user pitches");
    StartHit(EHitResult::Single, row.userBats);
    // The pitch's own checks of the frame are not the hit's.
    std::vector<std::string> entering;
    for (const std::string& call : fake->calls) {
      // Drops queries and per-frame ball updates by prefix. Any other call stays in the list, so
      // an extra step on entering the state fails the comparison.
      if (!call.starts_with("SetBallTrail") && !call.starts_with("SetInAir") &&
          !call.starts_with("Is") && !call.starts_with("Did")) {
        entering.push_back(call);
      }
    }
    EXPECT_EQ(entering, row.entering);
  }
}

// With a FlyOut result, landing does not end HitInAirState; only the fielder's catch does.
TEST_F(PlayStatesTest, AFlyBallWaitsForTheCatchEvenOnceItHasLanded) {
  StartHit(EHitResult::FlyOut);
  Land();
  // Thirty more frames show that the state really waits and is not just a frame late.
  app->Step(30);
  EXPECT_EQ(State(), "HitInAirState");
  FieldBall(7);
  ASSERT_EQ(State(), "CaughtOnFlyState");
  // CaughtOnFlyState has consumed the flag, so later states do not take the same catch for a new
  // one.
  EXPECT_FALSE(fake->bBallFieldedOrCaught);
  EXPECT_EQ(fake->Count("LetRunnersKnowThatHitBallWasCaughtOnTheFly"), 1u);
  EXPECT_TRUE(Playing(SoundIds::CrowdBooShort));
  // 0.95 s and then 0.1 s more bracket the one second this state lasts.
  app->StepSeconds(0.95f);
  EXPECT_EQ(State(), "CaughtOnFlyState");
  app->StepSeconds(0.1f);
  EXPECT_EQ(State(), "FinishState");
}

// A grounder's landing next to home plate: fair or foul, and what the two override tests say.
TEST_F(PlayStatesTest, ALandingNextToHomeIsCalledFoulWhereTheRulesSay) {
  struct Case {
    bool fair, overrideFair, overrideFoul, foul;
  };
  // A fair landing is foul when overrideFair is set, and a landing outside is foul unless
  // overrideFoul is set. So {true, true, false} gives foul, and {false, false, true} counts as
  // fair.
  const std::vector<Case> cases = {
      {true, false, false, false},
      {true, true, false, true},
      {false, false, false, true},
      {false, false, true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(::testing::Message() << row.fair << row.overrideFair << row.overrideFoul);
    StartHit(EHitResult::GroundOutRunnersAdvance);
    fake->answer.landingFair = row.fair;
    fake->answer.overrideFairLanding = row.overrideFair;
    fake->answer.overrideFoulLanding = row.overrideFoul;
    // Cleared so that the check for StopAllFieldersImmediately sees only what the landing caused.
    fake->calls.clear();
    Land();
    ASSERT_EQ(State(), "HitLandState");
    EXPECT_EQ(fake->Has("StopAllFieldersImmediately"), row.foul);
    // A foul overwrites the result chosen at contact, and later states then work from Foul. A fair
    // ball keeps its result.
    EXPECT_EQ(fake->hitResult, row.foul ? EHitResult::Foul : EHitResult::GroundOutRunnersAdvance);
    EXPECT_EQ(Playing(SoundIds::CrowdHit), !row.foul);
    // The foul is called on entering HitLandState, but the move to FinishState takes one more
    // frame. A fair ball stays, waiting for a fielder.
    app->Step();
    EXPECT_EQ(State(), row.foul ? "FinishState" : "HitLandState");
  }
}

TEST_F(PlayStatesTest, TheCrowdOnLandingByResultAndSide) {
  struct Case {
    EHitResult result;
    bool userBats;
    SoundIds sound;
  };
  // The sound follows the user's side as well as the result. With the user pitching, a ground out
  // gives CrowdBooShort but a single gives CrowdBoo2.
  const std::vector<Case> cases = {
      {EHitResult::Double, true, SoundIds::CrowdHit},
      {EHitResult::GroundOutPossibleDP, false, SoundIds::CrowdBooShort},
      {EHitResult::GroundOutRunnersAdvance, false, SoundIds::CrowdBooShort},
      {EHitResult::Single, false, SoundIds::CrowdBoo2},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.result));
    StartHit(row.result, row.userBats);
    Land();
    ASSERT_EQ(State(), "HitLandState");
    // All three sounds are looked at, so a row also fails when a second crowd sound plays beside
    // the right one.
    for (SoundIds id : {SoundIds::CrowdHit, SoundIds::CrowdBooShort, SoundIds::CrowdBoo2}) {
      EXPECT_EQ(Playing(id), id == row.sound) << static_cast<int>(id);
    }
  }
}

// A home run needs no fielder, so it passes through HitLandState without waiting. Its end depends
// on the batter's run and not on a fixed time from landing.
TEST_F(PlayStatesTest, AHomeRunLandsAndFinishesInOneFrameAndEndsASecondAfterTheTrot) {
  StartHit(EHitResult::HomeRun);
  fake->caption = "Home Run!";
  Land();
  ASSERT_EQ(State(), "FinishState");
  // State() already reads FinishState after the frame, so the log is the proof that HitLandState
  // was entered on the way.
  EXPECT_TRUE(sv::Debug::Contains("Now state is: HitLandState"));
  EXPECT_TRUE(Playing(SoundIds::CrowdBigHit2));
  EXPECT_TRUE(Playing(SoundIds::HomeRun));
  EXPECT_TRUE(fake->Has("ShowText(Home Run!,0)"));
  // Five seconds without batterRunningOver must not end the play. The one-second wait starts when
  // the batter is done: nothing at 0.95 s, the end by 1.05 s.
  app->StepSeconds(5);
  EXPECT_FALSE(fake->Has("HandleHitBallPlayEnd"));
  fake->answer.batterRunningOver = true;
  app->StepSeconds(0.95f);
  EXPECT_FALSE(fake->Has("HandleHitBallPlayEnd"));
  app->StepSeconds(0.1f);
  EXPECT_TRUE(fake->Has("HandleHitBallPlayEnd"));
}

TEST_F(PlayStatesTest, AGrounderFieldedWithThePlayOverFinishesAfterTwoSeconds) {
  StartHit(EHitResult::InfieldSingle);
  // Must be set before FieldBall, because the rules are asked when the grounder is fielded. With
  // the play already over, the fielders are not sent on and the state just runs out its two
  // seconds.
  fake->answer.playOverFieldedInInfield = true;
  Land();
  FieldBall(5);
  ASSERT_EQ(State(), "FieldedInfieldState");
  EXPECT_FALSE(fake->Has("StartFieldersAfterGrounderFielded(5)"));
  EXPECT_TRUE(Playing(SoundIds::CrowdBoo2));
  app->StepSeconds(1.95f);
  EXPECT_EQ(State(), "FieldedInfieldState");
  app->StepSeconds(0.1f);
  EXPECT_EQ(State(), "FinishState");
}

// A double play: the throw to second, the base is touched, the play goes on, the relay to first
// ends it.
TEST_F(PlayStatesTest, AGrounderThrownAroundTheBasesEndsWhenTheRulesSayThePlayIsOver) {
  // The rules' answer playOverFieldedInInfield is left unset here, so fielding the ball starts the
  // fielders and the play goes on.
  StartHit(EHitResult::GroundOutPossibleDP);
  Land();
  FieldBall(4);
  ASSERT_EQ(State(), "FieldedInfieldState");
  EXPECT_TRUE(fake->Has("StartFieldersAfterGrounderFielded(4)"));
  // Without a base touched, FieldedInfieldState has no time limit that ends it within these
  // frames.
  app->Step(10);
  EXPECT_EQ(State(), "FieldedInfieldState");
  // The touch and its judgement take two frames: the first enters BaseWithBallState, the next asks
  // the rules about base 2 and, as the play is not over, moves on to WatingFieldState.
  TouchBase(2);
  EXPECT_EQ(State(), "BaseWithBallState");
  app->Step();
  ASSERT_EQ(State(), "WatingFieldState");
  EXPECT_TRUE(fake->Has("IsPlayOverWhenBallAtBase(2)"));
  // The 2 is the base touched and the 4 is the fielder set by FieldBall(4), which nothing in the
  // fake changes after the throw.
  EXPECT_TRUE(fake->Has("RestartFieldersWhenBallAtBase(2,4)"));
  // Changed between the touches, so that the first one keeps the play alive and the second one
  // ends it.
  fake->answer.playOverAtBase = true;
  TouchBase(1);
  EXPECT_FALSE(fake->bFielderTouchingBaseWithBall);
  app->Step();
  EXPECT_TRUE(fake->Has("IsPlayOverWhenBallAtBase(1)"));
  EXPECT_EQ(State(), "FinishState");
}

TEST_F(PlayStatesTest, AnOutfielderOrAnErrorFinishesASecondLater) {
  StartHit(EHitResult::Double);
  Land();
  FieldBall(8);
  ASSERT_EQ(State(), "FieldedOutfieldState");
  app->StepSeconds(1.05f);
  EXPECT_EQ(State(), "FinishState");

  // Starts a fresh match, so nothing of the outfield play above carries over.
  StartHit(EHitResult::ErrorOneBaseOnGrounderField);
  Land();
  // Set by hand instead of through FieldBall, since that would raise the flag for a clean pickup
  // and not the one for an error.
  fake->iFieldingPlayerWithBall = 6;
  fake->bBallErrored = true;
  app->Step();
  ASSERT_EQ(State(), "ErrorBallState");
  EXPECT_FALSE(fake->bBallErrored);
  EXPECT_TRUE(fake->Has("RestartFieldersAfteError(6)"));
  // The runners have been told of a landing twice by now: the error sends the message again after
  // the ball first came down.
  EXPECT_EQ(fake->Count("LetRunnersKnowThatHitBallLanded"), 2u);
  // The wait does not begin with the error. Two seconds pass with the ball loose, and the
  // one-second delay runs only after FieldBall(6) has picked it up.
  app->StepSeconds(2);
  EXPECT_EQ(State(), "ErrorBallState");
  FieldBall(6);
  app->StepSeconds(0.95f);
  EXPECT_EQ(State(), "ErrorBallState");
  app->StepSeconds(0.1f);
  EXPECT_EQ(State(), "FinishState");
}

TEST_F(PlayStatesTest, TheFinishBooksThePlayThenShowsItsCaptionWithItsSound) {
  struct Case {
    EHitResult result;
    bool extraBase;
    // The second argument expected in ShowText; -2 is a mark of this table and is never passed to
    // the fake.
    int style;  // -2: no caption
    bool hitSound;
  };
  // A walk has a caption but no hit sound. The last row is a single again, now with an extra base
  // on offer, and both its caption and its sound are held back.
  const std::vector<Case> cases = {
      {EHitResult::Strikeout, false, 1, true},   {EHitResult::Single, false, 2, true},
      {EHitResult::InfieldSingleInHole, false, 2, true},
      {EHitResult::SafeOnSteal, false, -1, true}, {EHitResult::Walk, false, -1, false},
      {EHitResult::WildPitch, false, -2, false}, {EHitResult::None, false, -2, false},
      {EHitResult::Single, true, -2, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.result));
    StartFreshMatch({.playStates = true});
    StepToPitch();
    fake->hitResult = row.result;
    fake->answer.extraBaseChoice = row.extraBase;
    // Goes from the ball in the air to FinishState by hand, with no frame in between, so that the
    // result set above reaches FinishState unchanged.
    control->SetTransition(Transition::HitLose);
    control->SetTransition(Transition::ProcessFinish);
    ASSERT_EQ(State(), "FinishState");
    EXPECT_TRUE(fake->isFinish);
    ASSERT_GE(fake->calls.size(), 1u);
    // The last call tells the order: the books are closed first and the caption, if there is one,
    // follows. The text is Single! in each row because it comes from the fake and not from the
    // result.
    EXPECT_EQ(fake->calls.back(), row.style == -2
                                      ? "UpdateGameStatusAtEndOfPlay"
                                      : "ShowText(Single!," + std::to_string(row.style) + ")");
    EXPECT_EQ(Playing(SoundIds::Hit), row.hitSound);
    // The extra base is offered on the frame after entering; without it the state stays and waits.
    app->Step();
    EXPECT_EQ(State(), row.extraBase ? "GoExtraBaseState" : "FinishState");
  }
}

TEST_F(PlayStatesTest, AHitEndsWithOneThrowHomeAndThePlayEndsAfterThreeSeconds) {
  StartHit(EHitResult::Single);
  Land();
  FieldBall(7);
  ASSERT_TRUE(StepUntilState("FinishState"));
  app->StepSeconds(2.9f);
  // Counted after many frames in FinishState, so a throw or a freeze repeated on each frame would
  // show up here. The leading 7 is the fielder who had the ball.
  EXPECT_EQ(fake->Count("ThrowBallToBaseAfterDelay(7,0,20,0.67,false)"), 1u);
  EXPECT_EQ(fake->Count("SwitchToFreeze"), 1u);
  EXPECT_FALSE(fake->Has("HandleHitBallPlayEnd"));
  // Brings the time to 3.05 s, just past the three seconds, where 2.9 s was still too early.
  app->StepSeconds(0.15f);
  EXPECT_TRUE(fake->Has("HandleHitBallPlayEnd"));
  fake->calls.clear();
  control->SetTransition(Transition::Restart);
  // isFinish is raised on entering FinishState and must be down again when the next pitch starts.
  EXPECT_FALSE(fake->isFinish);
  EXPECT_EQ(State(), "ReadyState");
}

TEST_F(PlayStatesTest, TheExtraBaseDialogOpensAndItsOutcomeIsCheeredOnLeaving) {
  StartHit(EHitResult::Single);
  // Makes FinishState hand over to the dialog. The caption for the single is held back until the
  // outcome is known.
  fake->answer.extraBaseChoice = true;
  Land();
  FieldBall(8);
  ASSERT_TRUE(StepUntilState("GoExtraBaseState"));
  EXPECT_EQ(fake->Count("ShowGoExtraBase"), 1u);
  EXPECT_FALSE(fake->Has("ShowText(Single!,2)"));
  fake->hitResult = EHitResult::SafeGoingForExtraBase;
  // Withdrawn before returning to FinishState, which would otherwise open the dialog again.
  fake->answer.extraBaseChoice = false;
  // The overload with a delay: the transition is carried out five seconds later, so the test steps
  // just past that.
  control->SetTransition(5, Transition::ProcessFinish);
  app->StepSeconds(5.05f);
  EXPECT_EQ(State(), "FinishState");
  EXPECT_TRUE(Playing(SoundIds::CrowdHit));
  EXPECT_TRUE(fake->Has("ShowText(Single!,-1)"));
}

TEST_F(PlayStatesTest, TheEndOfAHalfInningClosesItsBooksBeforeItsDialogAndChangesSides) {
  // Two different ids, so that the order of the arguments to TransitionClothes shows which team
  // changes which way.
  GlobeData::UniformHomeID = 3;
  GlobeData::UniformVisitingID = 5;
  StartFreshMatch({.playStates = true});
  app->Step();
  // Fills the board with leftovers of the half inning, both the real runners and the separate
  // earned-run count, so that the reset below can be seen.
  board().Outs = 3;
  board().PlayerOnFirst = board().PlayerOnThird = 4;
  board().EarnedRunOuts = 2;
  board().EarnedRunPlayerOnSecond = 7;
  control->fsm.PerformTransition(Transition::ThrowBall);
  control->SetTransition(Transition::BallInAir);
  control->SetTransition(Transition::HitLose);
  control->SetTransition(Transition::ProcessFinish);
  control->SetTransition(Transition::EndOfInning);
  ASSERT_EQ(State(), "ShowEndOfInningState");
  EXPECT_TRUE(fake->isFinish);
  // Cleared so that the whole list can be compared: the pitcher's credit must come before the
  // dialog, and nothing else may be called.
  fake->calls.clear();
  app->StepSeconds(0.95f);
  EXPECT_FALSE(fake->Has("ShowEndOfInning"));
  app->StepSeconds(0.1f);
  EXPECT_EQ(fake->calls, (std::vector<std::string>{
                             "CreditTeamPitcherWithInningPitchedForFatigueComputation",
                             "ShowEndOfInning"}));
  // Outs go back to 0, while an empty base is -1 and not 0.
  EXPECT_EQ(board().Outs, 0);
  EXPECT_EQ(board().PlayerOnFirst, -1);
  EXPECT_EQ(board().PlayerOnThird, -1);
  EXPECT_EQ(board().EarnedRunOuts, 0);
  EXPECT_EQ(board().EarnedRunPlayerOnSecond, -1);

  // Sides change on leaving the state. From the top to the bottom half the inning stays 1, and
  // InningsPlayed does not count a half inning.
  control->SetTransition(Transition::Restart);
  EXPECT_FALSE(fake->isFinish);
  EXPECT_TRUE(fake->Has("TransitionClothes(3,5)"));
  EXPECT_EQ(board().InningHalf, EInningHalf::Bottom);
  EXPECT_EQ(board().Inning, 1);
  EXPECT_EQ(career().InningsPlayed, 0);

  // The second half is run through without waiting for the dialog, and the sides must still
  // change. Bottom to top raises the inning to 2 and InningsPlayed to 1.
  control->fsm.PerformTransition(Transition::ThrowBall);
  for (Transition t : {Transition::BallInAir, Transition::HitLose, Transition::ProcessFinish,
                       Transition::EndOfInning, Transition::Restart}) {
    control->SetTransition(t);
  }
  EXPECT_TRUE(fake->Has("TransitionClothes(5,3)"));
  EXPECT_EQ(board().InningHalf, EInningHalf::Top);
  EXPECT_EQ(board().Inning, 2);
  EXPECT_EQ(career().InningsPlayed, 1);
  // These are static and outlive the test, so they are put back for the tests that follow.
  GlobeData::UniformHomeID = GlobeData::UniformVisitingID = 0;
}

TEST_F(PlayStatesTest, TheEndOfTheGameOpensTheBoxScoreOnceThreeSecondsLater) {
  StartFreshMatch({.playStates = true});
  app->Step();
  for (Transition t : {Transition::ThrowBall, Transition::BallInAir, Transition::HitLose,
                       Transition::ProcessFinish, Transition::EndOfGame}) {
    control->SetTransition(t);
  }
  ASSERT_EQ(State(), "ShowEndOfGameState");
  EXPECT_TRUE(fake->isFinish);
  app->StepSeconds(2.95f);
  EXPECT_FALSE(fake->Has("ShowEndOfGame"));
  // The total is now 5.95 s, well past the opening at three seconds. The count of 1 shows that
  // later frames do not open the box score again.
  app->StepSeconds(3);
  EXPECT_EQ(fake->Count("ShowEndOfGame"), 1u);
  EXPECT_EQ(State(), "ShowEndOfGameState");
}

TEST_F(PlayStatesTest, TheEndOfTheTutorialShowsItsLastPanel) {
  StartFreshMatch({.playStates = true});
  app->Step();
  for (Transition t : {Transition::ThrowBall, Transition::BallInAir, Transition::HitLose,
                       Transition::ProcessFinish, Transition::EndOfTutorials}) {
    control->SetTransition(t);
  }
  EXPECT_EQ(State(), "ShowEndOfTutorialsState");
  // No frame has run since the last transition, so the panel is opened on entering the state and
  // without a delay.
  EXPECT_EQ(fake->Count("ShowEndOfTutorials"), 1u);
}

}  // namespace
}  // namespace baseball::testing
