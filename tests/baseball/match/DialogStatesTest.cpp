/*
 * Checks what a match shows before the pitch and what lets it move on. The dialog states wait for
 * a transition set on the control, however many frames pass, while ThrowBallState leaves by
 * itself: on the next step when the computer pitches, and after isStartInThrow falls when the user
 * does. Calls recorded by the fake show which dialog came up and in what order the throw was
 * prepared.
 */
#include <vector>

#include "MatchFixture.h"

namespace baseball::testing {
namespace {

using DialogStatesTest = MatchTest;

// A tutorial half inning shows the hint of the user's side in place of his first dialog.
TEST_F(DialogStatesTest, TheTutorialsHintsStandInForTheFirstDialogOfAHalfInning) {
  struct Case {
    bool userBats;
    bool tutorial;
    EPlayStyle play;
    std::string_view shown;
  };
  // A hint needs both the tutorial and InningOfStart: with ChangeBatter, or outside the tutorial,
  // the side's ordinary dialog is expected.
  const std::vector<Case> cases = {
      {true, true, EPlayStyle::InningOfStart, "ShowWarmUp"},
      {true, true, EPlayStyle::ChangeBatter, "ShowBatterInfo"},
      {true, false, EPlayStyle::InningOfStart, "ShowBatterInfo"},
      {false, true, EPlayStyle::InningOfStart, "ShowStrikeOpponent"},
      {false, true, EPlayStyle::ChangeBatter, "ShowPitcherInfo"},
      {false, false, EPlayStyle::InningOfStart, "ShowPitcherInfo"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::string(row.shown) + (row.tutorial ? " in the tutorial" : ""));
    StartFreshMatch({.userIsHome = !row.userBats, .playStyle = row.play, .tutorial = row.tutorial});
    app->Step(2);
    const std::string last = fake->calls.back();
    EXPECT_EQ(last, row.shown);
    // A total of one proves that the hint replaces the dialog, since showing both would give two.
    EXPECT_EQ(fake->Count("ShowWarmUp") + fake->Count("ShowBatterInfo") +
                  fake->Count("ShowStrikeOpponent") + fake->Count("ShowPitcherInfo"),
              1u);
  }
}

TEST_F(DialogStatesTest, TheDialogsAreLeftOnlyByTheirActions) {
  StartMatch({.userIsHome = true, .playStyle = EPlayStyle::InningOfStart});
  app->Step(60);
  EXPECT_EQ(State(), "ShowPitcherInfoState");

  // SetTransition changes the state at once, so the checks need no step in between.
  control->SetTransition(Transition::ShowChange);
  EXPECT_EQ(State(), "ShowChangeState");
  EXPECT_EQ(fake->calls.back(), "ShowChange");
  app->Step(60);
  control->SetTransition(Transition::Restart);
  EXPECT_EQ(State(), "ReadyState");

  app->Step(2);
  EXPECT_EQ(State(), "ShowPitcherInfoState");
  control->SetTransition(Transition::BallInAir);
  EXPECT_EQ(State(), "BallInTheAirState");
}

TEST_F(DialogStatesTest, TheComputerPitcherThrowsAtOnceWhenTheUserBats) {
  StartMatch();
  app->Step(2);
  ASSERT_EQ(State(), "ThrowBallState");
  EXPECT_EQ(fake->calls.back(), "StartPrePitchInHit");
  // Already called on arrival here, and the count still stands at one after the state is left, so
  // the decisions are not made twice.
  EXPECT_EQ(fake->Count("BeforeThrowBall"), 1u);
  app->Step();
  EXPECT_EQ(State(), "BallInTheAirState");
  EXPECT_EQ(fake->Count("BeforeThrowBall"), 1u);
}

// The pitch decisions are made as the state is left, after the user's release and before the
// throw starts.
TEST_F(DialogStatesTest, TheUsersPitchWaitsForHisRelease) {
  StartMatch({.userIsHome = true});
  app->Step();
  // While this stays true the release has not come, and 120 frames do not end the wait.
  fake->isStartInThrow = true;
  app->Step();
  ASSERT_EQ(State(), "ThrowBallState");
  EXPECT_EQ(fake->calls.back(), "StartPrePitchInThrow");
  app->Step(120);
  EXPECT_EQ(State(), "ThrowBallState");
  EXPECT_FALSE(fake->Has("BeforeThrowBall"));

  fake->isStartInThrow = false;
  fake->calls.clear();
  app->Step();
  EXPECT_EQ(State(), "BallInTheAirState");
  EXPECT_EQ(fake->calls.front(), "BeforeThrowBall");
  EXPECT_EQ(fake->Count("BeforeThrowBall"), 1u);
}

}  // namespace
}  // namespace baseball::testing
