/*
 * Checks what happens after a pitch that was not hit: the new count, its caption, forced
 * strikeouts and walks, the early or late swing message, and a tutorial report. Each row starts a
 * fresh match, steps to the pitch, sets the situation on the board and the fake, and runs frames
 * until PostPitchState. The count and captions are settled on reaching that state, while the move
 * to the next state takes one more frame. Rows must set their values after StepToPitch and before
 * the frames that bring the pitch in.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "MatchFixture.h"

namespace baseball::testing {
namespace {

using PostPitchStateTest = MatchTest;

// The count after a pitch nobody hit: its caption, strike three and ball four, and the state the
// pitch moves on to.
TEST_F(PostPitchStateTest, TheCountTable) {
  struct Case {
    int strikes, balls;
    bool strike;
    bool stealing;
    EHitResult result;
    // One of the two goes up by one with the pitch, even when the pitch also ends the at-bat: they
    // reach 3 strikes or 4 balls and are not reset here.
    int strikesAfter, ballsAfter;
    std::optional<std::string> text;
    std::vector<std::string> forced;
    std::string_view next;
  };
  using R = EHitResult;
  // Strike three and ball four have no count caption, as they force a result instead. Ball four
  // also outranks a passed ball: 2-3 becomes 2-4 and goes to FinishState as a walk, while a passed
  // ball at 0-0 goes to WildPitchState. A full count has its own text: a strike at 1-3 gives
  // "Strike!\nFull Count!" and not "Strike 2!".
  const std::vector<Case> cases = {
      {0, 0, true, false, R::None, 1, 0, "Strike!", {}, "FinishState"},
      {1, 0, true, false, R::None, 2, 0, "Strike 2!", {}, "FinishState"},
      {1, 3, true, false, R::None, 2, 3, "Strike!\nFull Count!", {}, "FinishState"},
      {2,
       1,
       true,
       false,
       R::None,
       3,
       1,
       std::nullopt,
       {"ForceHitResultToStrikeout", "StartBaserunnersAfterStrikeout"},
       "FinishState"},
      {0, 0, false, false, R::None, 0, 1, "Ball!", {}, "FinishState"},
      {0, 1, false, false, R::None, 0, 2, "Ball 2!", {}, "FinishState"},
      {0, 2, false, false, R::None, 0, 3, "Ball!\n3-0 Count!", {}, "FinishState"},
      {1, 2, false, false, R::None, 1, 3, "Ball 3!", {}, "FinishState"},
      {2, 2, false, false, R::None, 2, 3, "Ball 3!\nFull Count!", {}, "FinishState"},
      {1,
       3,
       false,
       false,
       R::None,
       1,
       4,
       std::nullopt,
       {"ForceHitResultToWalk", "StartBaserunnersAfterWalk(false,0.6)"},
       "FinishState"},
      {0, 0, true, true, R::SafeOnSteal, 1, 0, std::nullopt, {}, "StealingState"},
      {0, 1, false, true, R::OutOnSteal, 0, 2, std::nullopt, {}, "StealingState"},
      {0, 1, false, false, R::WildPitch, 0, 2, std::nullopt, {}, "WildPitchState"},
      {0, 0, true, false, R::PassedBall, 1, 0, std::nullopt, {}, "WildPitchState"},
      {2,
       3,
       false,
       false,
       R::PassedBall,
       2,
       4,
       std::nullopt,
       {"ForceHitResultToWalk", "StartBaserunnersAfterWalk(false,0.6)"},
       "FinishState"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(row.strikes) + "-" + std::to_string(row.balls) +
                 (row.strike ? " strike" : " ball") + (row.stealing ? " stealing" : "") +
                 " result " + std::to_string(static_cast<int>(row.result)));
    StartFreshMatch();
    StepToPitch();
    // Set with the pitch already under way, so it is the count this pitch is added to.
    board().Strikes = row.strikes;
    board().Balls = row.balls;
    fake->answer.wasPitchAStrike = row.strike;
    fake->isStealing = row.stealing;
    fake->hitResult = row.result;
    if (row.stealing) app->frameTime = 0.3f;  // past the catcher's throw in few frames
    ASSERT_TRUE(StepUntilState("PostPitchState"));

    EXPECT_EQ(board().Strikes, row.strikesAfter);
    EXPECT_EQ(board().Balls, row.ballsAfter);
    std::vector<std::string> texts, forced;
    // Sorts the calls into captions and forced results. Comparing whole lists also catches a
    // caption shown twice or a walk forced on an ordinary ball.
    for (const std::string& call : fake->calls) {
      if (call.starts_with("ShowText(")) texts.push_back(call);
      if (call.starts_with("Force") || call.starts_with("StartBaserunnersAfter")) {
        forced.push_back(call);
      }
    }
    EXPECT_EQ(texts, row.text ? std::vector<std::string>{"ShowText(" + *row.text + ",-1)"}
                              : std::vector<std::string>{});
    EXPECT_EQ(forced, row.forced);
    EXPECT_TRUE(fake->Has("ShowBallSpeed"));
    // The board is refreshed with the new count as its caption shows.
    const auto speed = std::find(fake->calls.begin(), fake->calls.end(), "ShowBallSpeed");
    // The search starts at ShowBallSpeed, so an earlier refresh of the board does not count. It
    // also fails if ShowBallSpeed was never called, since the search is then empty.
    EXPECT_NE(std::find(speed, fake->calls.end(), "UpdateScoreBoard"), fake->calls.end());
    // PostPitchState chooses the way out on the frame after it was entered.
    app->Step();
    EXPECT_EQ(State(), row.next);
  }
}

// A missed swing at a pitch in the zone tells the batting user whether he was early or late.
TEST_F(PostPitchStateTest, AMissedSwingInTheZoneWasEarlyOrLate) {
  struct Case {
    bool userBats;
    bool swung;
    bool early;
    sv::Vector2 target;
    std::optional<std::string> text;
  };
  // The rows put the edges of the zone inside: a target at x 1 and y 3 still gets a message, while
  // x 0.9 or y 3.1 gets none. The last two rows leave out the swing and the batting user in turn.
  const std::vector<Case> cases = {
      {true, true, true, {2, 2}, "Too Early!"},    {true, true, false, {1, 3}, "Too Late!"},
      {true, true, true, {0.9f, 2}, std::nullopt}, {true, true, true, {2, 3.1f}, std::nullopt},
      {true, false, true, {2, 2}, std::nullopt},   {false, true, true, {2, 2}, std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(std::to_string(row.target.x) + "," + std::to_string(row.target.y) +
                 (row.userBats ? " bats" : " pitches") + (row.swung ? " swung" : ""));
    // The home team pitches in the opening half, so a batting user has to be the visitor.
    StartFreshMatch({.userIsHome = !row.userBats});
    StepToPitch();
    fake->didSwing = row.swung;
    fake->isEarly = row.early;
    fake->pitchTarget = row.target;
    fake->answer.wasPitchAStrike = true;
    ASSERT_TRUE(StepUntilState("PostPitchState"));
    std::vector<std::string> mid;
    for (const std::string& call : fake->calls) {
      if (call.starts_with("ShowDialogMidText(")) mid.push_back(call);
    }
    // The list must match exactly, so one swing may give at most one message.
    EXPECT_EQ(mid, row.text ? std::vector<std::string>{"ShowDialogMidText(" + *row.text + ")"}
                            : std::vector<std::string>{});
  }
}

// Both conditions are needed: with firstPlay already set, the second pitch is not reported, and
// neither is the first pitch of a new player.
TEST_F(PostPitchStateTest, TheTutorialReportsTheSecondPitchUntilItWasFinishedOnce) {
  struct Case {
    int pitches;
    bool finishedBefore;
    bool reported;
  };
  for (const Case& row : std::vector<Case>{{2, false, true}, {1, false, false}, {2, true, false}}) {
    SCOPED_TRACE(std::to_string(row.pitches) + (row.finishedBefore ? " finished before" : ""));
    StartFreshMatch({.tutorial = true});
    StepToPitch();
    // Changed after StepToPitch, so the pitch is thrown the same way in each row and just the
    // report differs.
    career().tutorialsData.firstPlay = row.finishedBefore;
    game().PitchingTeam()->pitchesNum = row.pitches;
    ASSERT_TRUE(StepUntilState("PostPitchState"));
    EXPECT_EQ(sv::Debug::Contains("Tutorial Step 33"), row.reported);
  }
}

}  // namespace
}  // namespace baseball::testing
