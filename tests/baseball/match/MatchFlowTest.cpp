/*
 * Checks the decisions taken when a play or a game ends: which state follows, who bats next, what
 * is offered to the user and how the result is booked. Most tests build a fresh match, walk the
 * machine to the finish of a play, set the scoreboard and the fake's result by hand, and then call
 * MatchFlow directly. They read the outcome from the machine's state, the game data, the recorded
 * calls and the log. Global values and the root's flags also carry results, so some tests set them
 * first and restore them afterwards.
 */
#include <functional>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "baseball/foundation/common/GlobeData.h"
#include "baseball/foundation/career/StorageManager.h"
#include "baseball/match/MatchFlow.h"

namespace baseball::testing {
namespace {

// The end-of-play decision, run from the finish of a play as the match does.
class MatchFlowTest : public MatchTest {
 protected:
  // Rebuilds the whole match, so a table row inherits nothing from the row before. Whatever a test
  // sets on the board or the fake must come after this call, since the old objects are gone.
  void StartAtFinish(const MatchSetup& setup = {}) {
    StartFreshMatch(setup);
    // The machine needs one frame to start before it can take transitions.
    app->Step();
    for (Transition t : {Transition::ThrowBall, Transition::BallInAir, Transition::HitLose,
                         Transition::ProcessFinish}) {
      // Immediate transitions, so all four states are passed without a frame in between and no
      // Reason or Act runs.
      control->SetTransition(t);
    }
    // A failed ASSERT leaves just this helper; the calling test carries on.
    ASSERT_EQ(State(), "FinishState");
    fake->calls.clear();
  }
  // Calls the decision itself, because the fake driver's method of the same name does nothing but
  // record a line.
  void EndPlay() { MatchFlow::HandleHitBallPlayEnd(control->context); }
};

TEST_F(MatchFlowTest, ThePlayEndsWithTheSameBatterTheNextOneOrTheEndOfTheHalfInning) {
  struct Case {
    const char* name;
    EHitResult result;
    // Sets the fake's flags for plays that are not a completed at-bat, such as a steal or a wild
    // pitch.
    std::function<void(FakeMatch&)> flags;
    // The outs on the board when the decision runs, with those of this play already counted: 3
    // means the half-inning is over.
    int outs;
    int homeScore;  // in the last inning's top half, with the visitors on 0
    std::string_view state;
    EPlayStyle style;
    bool countCleared;
    // The expected slot after the play. Slots run from 0 to 8, so a finished at-bat moves 8 to 0
    // and 7 to 8, while a play that keeps the batter leaves the slot alone.
    int nextSlot;
    int fromSlot = 8;
    // In the last inning's bottom half, the visitors on 0: the home team bats.
    bool bottom = false;
  };
  auto none = [](FakeMatch&) {};
  // Steals, pick-offs and wild pitches keep the batter's slot even when they bring the third out,
  // though the count is then cleared. In the top half the home team's lead ends the game just with
  // the third out; in the bottom half it ends the game at any number of outs, as the walk-off rows
  // with 0, 1 and 2 show.
  const std::vector<Case> cases = {
      {"foul", EHitResult::Foul, none, 1, 0, "ReadyState", EPlayStyle::Nothing, false, 8},
      {"no result", EHitResult::None, none, 2, 0, "ReadyState", EPlayStyle::Nothing, false, 8},
      {"safe steal", EHitResult::SafeOnSteal, [](FakeMatch& f) { f.isStealing = true; }, 1, 0,
       "ReadyState", EPlayStyle::Nothing, false, 8},
      {"caught stealing, third out", EHitResult::OutOnSteal,
       [](FakeMatch& f) { f.isStealing = true; }, 3, 0, "ShowEndOfInningState",
       EPlayStyle::InningOfStart, true, 8},
      {"wild pitch, third out, game over", EHitResult::WildPitch,
       [](FakeMatch& f) { f.flagWildPitch = true; }, 3, 2, "ShowEndOfGameState",
       EPlayStyle::Nothing, true, 8},
      {"pick-off, two out", EHitResult::OutOnPickoff, [](FakeMatch& f) { f.isPickOff = true; }, 2,
       0, "ReadyState", EPlayStyle::Nothing, false, 8},
      {"single", EHitResult::Single, none, 1, 0, "ReadyState", EPlayStyle::ChangeBatter, true, 0},
      {"third out", EHitResult::Strikeout, none, 3, 0, "ShowEndOfInningState",
       EPlayStyle::InningOfStart, true, 0},
      {"third out, home team ahead", EHitResult::FlyOut, none, 3, 1, "ShowEndOfGameState",
       EPlayStyle::ChangeBatter, true, 0},
      {"single by the eighth", EHitResult::Single, none, 1, 0, "ReadyState",
       EPlayStyle::ChangeBatter, true, 8, 7},
      {"walk-off single, one out", EHitResult::Single, none, 1, 1, "ShowEndOfGameState",
       EPlayStyle::ChangeBatter, true, 0, 8, true},
      {"walk-off wild pitch", EHitResult::WildPitch, [](FakeMatch& f) { f.flagWildPitch = true; },
       0, 1, "ShowEndOfGameState", EPlayStyle::Nothing, false, 8, 8, true},
      {"walk-off ball four", EHitResult::Walk, none, 2, 1, "ShowEndOfGameState",
       EPlayStyle::ChangeBatter, true, 0, 8, true},
      {"bottom half, tied", EHitResult::Single, none, 1, 0, "ReadyState",
       EPlayStyle::ChangeBatter, true, 0, 8, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // With a game of one inning, the first inning is also the last, so the rows reach the end of
    // the game without playing on.
    StartAtFinish({.innings = EMatchInnings::one});
    fake->hitResult = row.result;
    row.flags(*fake);
    // Set in every row, whatever its result, so that the check below shows both flags being
    // cleared on each path.
    fake->isBunting = fake->isHitByPitch = true;
    board().Outs = row.outs;
    board().HomeTeamScore = row.homeScore;
    // Both counts start above zero, so a cleared count (0 and 0) differs from a kept one (2 and
    // 1).
    board().Strikes = 2;
    board().Balls = 1;
    if (row.bottom) board().InningHalf = EInningHalf::Bottom;
    // Taken after the half is set and before the play ends, so the slot is checked on the team
    // that was batting even if the decision changes sides.
    TeamData& batting = *game().HittingTeam();
    batting.NextBatterSlot = row.fromSlot;
    EndPlay();
    EXPECT_EQ(State(), row.state);
    EXPECT_EQ(game().PlayStyle, row.style);
    EXPECT_EQ(board().Strikes, row.countCleared ? 0 : 2);
    EXPECT_EQ(board().Balls, row.countCleared ? 0 : 1);
    EXPECT_EQ(batting.NextBatterSlot, row.nextSlot);
    EXPECT_FALSE(fake->isStealing || fake->isBunting || fake->isPickOff || fake->isHitByPitch);
    // Hiding the base-run display comes before anything else the decision asks of the services;
    // this relies on the list having been cleared at the finish.
    EXPECT_EQ(fake->calls.front(), "HideBaseRun");
  }
}

TEST_F(MatchFlowTest, TheTutorialSwitchesSidesAfterThreePitchesAndEndsAfterTheUsersFirst) {
  GlobeData::UniformHomeID = 2;
  GlobeData::UniformVisitingID = 6;
  StartAtFinish({.tutorial = true});
  // The user's team is visiting and bats, so the home team pitches: its third pitch triggers the
  // switch with just one out on the board.
  game().HomeTeam->pitchesNum = 3;
  fake->hitResult = EHitResult::Single;
  fake->isStealing = true;
  board().Outs = 1;
  // A runner and a count are left over so that the switch has something to clear; -1 marks an
  // empty base.
  board().PlayerOnSecond = 4;
  board().EarnedRunPlayerOnSecond = 4;
  board().Strikes = 1;
  EndPlay();
  EXPECT_EQ(State(), "ReadyState");
  // The home team, in uniform 2, now bats and is named first.
  EXPECT_TRUE(fake->Has("TransitionClothes(2,6)"));
  EXPECT_EQ(board().InningHalf, EInningHalf::Bottom);
  EXPECT_EQ(board().Outs, 0);
  EXPECT_EQ(board().Strikes, 0);
  EXPECT_EQ(board().PlayerOnSecond, -1);
  EXPECT_EQ(board().EarnedRunPlayerOnSecond, -1);
  EXPECT_EQ(game().PlayStyle, EPlayStyle::InningOfStart);
  EXPECT_EQ(game().VisitingTeam->NextBatterSlot, 0);
  EXPECT_TRUE(fake->isStealing);  // the switch stops before the flags are cleared
  EXPECT_TRUE(sv::Debug::Contains("Tutorial Step 40"));

  StartAtFinish({.userIsHome = true, .tutorial = true});
  // Here the user's team is the home team and pitches in the top half, so a single pitch is enough
  // to end the tutorial.
  game().HomeTeam->pitchesNum = 1;
  fake->hitResult = EHitResult::Single;
  EndPlay();
  EXPECT_EQ(State(), "ShowEndOfTutorialsState");
  // These are static, so they would otherwise carry over into later tests.
  GlobeData::UniformHomeID = GlobeData::UniformVisitingID = 0;
}

TEST_F(MatchFlowTest, TheExtraBaseOfferByHitAndRunners) {
  struct Case {
    EHitResult result;
    int onSecond, onThird;
    MatchFlow::ExtraBaseOffer offer;
  };
  // Player 12 on third is offered ahead of player 11 on second; 11 gets the offer just when third
  // is empty (-1). The target is 3 for the runner on third and 2 for the one on second, and the
  // bases gained before follow the hit: 2 for a double, 1 for a single, 0 for a fly out.
  const std::vector<Case> cases = {
      {EHitResult::Double, -1, 12, {"Double!", 3, 2, 12}},
      {EHitResult::Single, 11, 12, {"Single!", 3, 1, 12}},
      {EHitResult::Single, 11, -1, {"Single!", 2, 1, 11}},
      {EHitResult::FlyOut, 11, 12, {"Fly out!", 3, 0, 12}},
      {EHitResult::FlyOut, 11, -1, {"Fly out!", 2, 0, 11}},
  };
  // One match serves all rows: the offer is worked out from the board and the result passed in,
  // and each row overwrites both bases.
  StartAtFinish();
  for (const Case& row : cases) {
    board().PlayerOnSecond = row.onSecond;
    board().PlayerOnThird = row.onThird;
    const MatchFlow::ExtraBaseOffer offer = MatchFlow::GoExtraBaseOffer(game(), row.result);
    // Titles repeat between rows, so the runner on third is added to tell them apart.
    SCOPED_TRACE(row.offer.title + std::to_string(row.onThird));
    EXPECT_EQ(offer.title, row.offer.title);
    EXPECT_EQ(offer.targetBase, row.offer.targetBase);
    EXPECT_EQ(offer.basesGainedBefore, row.offer.basesGainedBefore);
    EXPECT_EQ(offer.runnerId, row.offer.runnerId);
  }
}

TEST_F(MatchFlowTest, StayingOnBaseEndsThePlayASecondLater) {
  StartAtFinish({.playStates = true});
  control->SetTransition(Transition::GoExtraBase);
  ASSERT_EQ(State(), "GoExtraBaseState");
  MatchFlow::StayBaseAction(control->context);
  app->StepSeconds(0.95f);
  EXPECT_FALSE(fake->Has("HandleHitBallPlayEnd"));
  // 0.95 and 0.1 seconds make 1.05, just past the one-second delay. The count of 1 also rules out
  // a second call.
  app->StepSeconds(0.1f);
  EXPECT_EQ(fake->Count("HandleHitBallPlayEnd"), 1u);
}

// The winning run scored on a single in the last inning's bottom half: the runner kept on his
// base, the play's end is the game's.
TEST_F(MatchFlowTest, KeepingTheRunnerAfterAWalkOffHitEndsTheGame) {
  StartAtFinish({.innings = EMatchInnings::one, .playStates = true});
  board().InningHalf = EInningHalf::Bottom;
  board().HomeTeamScore = 1;
  board().Outs = 1;
  fake->hitResult = EHitResult::Single;
  control->SetTransition(Transition::GoExtraBase);
  ASSERT_EQ(State(), "GoExtraBaseState");
  // Called from GoExtraBaseState instead of FinishState, so that state needs its own way to the
  // end of the game.
  EndPlay();
  EXPECT_EQ(State(), "ShowEndOfGameState");
}

TEST_F(MatchFlowTest, AFinishedGameIsBookedAsAWinOrALossAndThePauseMenuBooksNothing) {
  for (bool userAhead : {true, false}) {
    SCOPED_TRACE(userAhead);
    // The user's team is at home, so 3 to 2 is a win and 1 to 2 a loss; for a visiting user the
    // same scores would mean the opposite.
    StartAtFinish({.userIsHome = true});
    board().HomeTeamScore = userAhead ? 3 : 1;
    board().VisitingTeamScore = 2;
    // Runs first, so that isGame turning true further down can come just from the booking.
    MatchFlow::HomeAction();
    EXPECT_FALSE(root->isGame);
    EXPECT_EQ(MatchFlow::BookEndOfGame(), userAhead);
    EXPECT_TRUE(root->isGame);
    EXPECT_EQ(root->isLose, !userAhead);
  }
}

// A starter of vitality 5 has 16 full points: below 3.2 is tired through the fifth inning,
// below 6.4 after it.
TEST_F(MatchFlowTest, APitcherIsOfferedForReliefBelowHisShareOfVitality) {
  struct Case {
    int inning, left, reliever;
    bool tutorial, offered;
  };
  // The first four rows sit on either side of the limits: 3 is below 3.2 and 4 is not, 6 is below
  // 6.4 and 7 is not. The last two have no vitality left, yet a reliever of 0 or a tutorial still
  // prevents the offer.
  const std::vector<Case> cases = {
      {5, 3, 40, false, true},  {5, 4, 40, false, false}, {6, 6, 40, false, true},
      {6, 7, 40, false, false}, {6, 0, 0, false, false},  {6, 0, 40, true, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(::testing::Message() << row.inning << " " << row.left << " " << row.reliever);
    StartAtFinish({.tutorial = row.tutorial});
    PlayerData starter;
    starter.ID = 30;
    starter.PlayerPosition = EPlayerPosition::Starter;
    starter.Vitality = 5;
    // The pitcher is passed by ID alone, so his row, with the vitality that sets his full points,
    // has to be in the list first.
    root->StorageManager->PitcherDataList.SetRows({starter});
    board().Inning = row.inning;
    // In the top half the home team pitches, so its vitality is the one that counts.
    game().HomeTeam->CurrentPitcherVitality = row.left;
    EXPECT_EQ(MatchFlow::ShouldChangePitcher(game(), 30, row.reliever), row.offered);
  }
  EXPECT_FALSE(MatchFlow::ShouldChangePitcher(game(), 99, 40));
}

TEST_F(MatchFlowTest, APinchHitterAndAPickOffAreOfferedWhereTheyCanHelp) {
  StartAtFinish();
  PlayerData pitcher;
  pitcher.ControlRating = pitcher.StuffRating = pitcher.ArmRating = 60;
  PlayerData batter;
  batter.HittingRating = batter.PowerRating = 30;
  batter.SpeedRating = 30;
  // The pitcher's ratings add up to 180 and the batter's to 90, which is still offered. One more
  // point of speed makes 91, which is not, and a third argument of 0 prevents the offer at the
  // same ratings.
  EXPECT_TRUE(MatchFlow::ShouldChangeBatter(pitcher, batter, 12));
  EXPECT_FALSE(MatchFlow::ShouldChangeBatter(pitcher, batter, 0));
  batter.SpeedRating = 31;
  EXPECT_FALSE(MatchFlow::ShouldChangeBatter(pitcher, batter, 12));

  board().PlayerOnFirst = 5;
  board().PlayerOnSecond = -1;
  // Offered with a runner on first and second base empty; a runner on second, or nobody on first,
  // rules it out.
  EXPECT_TRUE(MatchFlow::ShouldPickOff(game()));
  board().PlayerOnSecond = 6;
  EXPECT_FALSE(MatchFlow::ShouldPickOff(game()));
  board().PlayerOnFirst = board().PlayerOnSecond = -1;
  EXPECT_FALSE(MatchFlow::ShouldPickOff(game()));
  // The tutorial turns both offers off, although the runner alone on first would otherwise
  // qualify.
  root->isTutorials = true;
  board().PlayerOnFirst = 5;
  EXPECT_FALSE(MatchFlow::ShouldPickOff(game()));
  // Lowers the batter's sum to 60, well within the range offered above, so the refusal comes from
  // the tutorial and not from his ratings.
  batter.SpeedRating = 0;
  EXPECT_FALSE(MatchFlow::ShouldChangeBatter(pitcher, batter, 12));
}

TEST_F(MatchFlowTest, TheBoxScoresButtonGoesToTheMenuOfTheGamesKind) {
  struct Case {
    EMatchType type;
    int menu;
    // Pointer to the setting that belongs to this kind of game, so one loop can check a different
    // field per row.
    bool SettingData::*first;
  };
  const std::vector<Case> cases = {
      {EMatchType::QuickGame, 1, &SettingData::FirstQuickGameFinish},
      {EMatchType::LeagueGame, 2, &SettingData::FirstSeasonGameFinish},
      {EMatchType::CupGame, 3, &SettingData::FirstCupGameFinish},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.type));
    StartAtFinish({.type = row.type});
    // Starts away from the expected 0, so the check shows that the action wrote the scene itself.
    GlobeData::nextScene = 5;
    GlobeData::nextMenu = 0;
    MatchFlow::MenuAction();
    EXPECT_EQ(GlobeData::nextScene, 0);
    EXPECT_EQ(GlobeData::nextMenu, row.menu);
    EXPECT_TRUE(settings().*row.first);
    EXPECT_EQ(sv::Debug::Count("First "), 1u);
    // The setting is already true by now, so the second press must not log the first finish again:
    // the count stays at 1.
    MatchFlow::MenuAction();
    EXPECT_EQ(sv::Debug::Count("First "), 1u);
  }
  // Refers to the last row, the cup game, whose match is still the current one after the loop.
  EXPECT_TRUE(sv::Debug::Contains("Cup Finished 100"));
}

}  // namespace
}  // namespace baseball::testing
