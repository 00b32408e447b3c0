/*
 * Covers the frames before a pitch: who pitches, clearing the last pitch, the start of a new game
 * with its reports, and the dialog that comes first. The work is spread over two frames. The first
 * prepares the pitch through Init and the board; the second shows the start of the game or picks
 * the next state. Tests therefore change settings, career data or the fake between the two steps
 * when they want to affect the second one.
 */
#include <tuple>
#include <vector>

#include "MatchFixture.h"
#include "baseball/match/TestHit.h"

namespace baseball::testing {
namespace {

using ReadyStateTest = MatchTest;

// The calls among `calls` that are one of `names`, in order.
std::vector<std::string> Only(const std::vector<std::string>& calls,
                              const std::vector<std::string>& names) {
  // Compares whole call texts, so a call recorded with arguments must be named with them. Repeated
  // calls are kept, which lets a caller notice a question asked twice.
  std::vector<std::string> kept;
  for (const std::string& call : calls) {
    if (std::find(names.begin(), names.end(), call) != names.end()) kept.push_back(call);
  }
  return kept;
}

TEST_F(ReadyStateTest, TheUserPitchesWhileHisTeamIsInTheField) {
  // The home team is in the field in the top half and bats in the bottom half; for the visitors it
  // is the other way round.
  const std::vector<std::tuple<bool, EInningHalf, EGameStyle>> cases = {
      {true, EInningHalf::Top, EGameStyle::ThrowBall},
      {true, EInningHalf::Bottom, EGameStyle::HitBall},
      {false, EInningHalf::Top, EGameStyle::HitBall},
      {false, EInningHalf::Bottom, EGameStyle::ThrowBall},
  };
  for (const auto& [home, half, style] : cases) {
    SCOPED_TRACE(std::string(home ? "home " : "visiting ") +
                 (half == EInningHalf::Top ? "top" : "bottom"));
    StartFreshMatch({.userIsHome = home, .half = half});
    app->Step();
    EXPECT_EQ(fake->gameStyle, style);
    // Init comes before the other calls, and its argument must agree with the style stored in the
    // fake.
    EXPECT_EQ(fake->calls.front(),
              style == EGameStyle::HitBall ? "Init(HitBall)" : "Init(ThrowBall)");
  }
}

TEST_F(ReadyStateTest, PreparingAPitchClearsTheLastPitchsFlagsAndStartsTheCrowd) {
  StartMatch();
  // All raised before the first frame, because flags that start out false would pass the checks
  // below without being cleared.
  fake->didHit = fake->didSwing = fake->didHitByPitch = fake->didBackAway = fake->isEarly = true;
  fake->iBaseTouchedByFielder = 2;
  fake->iFieldingPlayerWithBall = 5;
  fake->bFielderTouchingBaseWithBall = true;
  app->Step();
  EXPECT_FALSE(fake->didHit || fake->didSwing || fake->didHitByPitch || fake->didBackAway ||
               fake->isEarly || fake->bFielderTouchingBaseWithBall);
  // Both numbers use -1 for nobody and no base; 0 would not do as an empty value.
  EXPECT_EQ(fake->iBaseTouchedByFielder, -1);
  EXPECT_EQ(fake->iFieldingPlayerWithBall, -1);
  EXPECT_EQ(fake->calls, (std::vector<std::string>{"Init(HitBall)", "UpdateScoreBoard",
                                                   "ClearBattedBallFlags"}));
  EXPECT_TRUE(Playing(SoundIds::CrowdNormal));
}

TEST_F(ReadyStateTest, ANewGameShowsItsStartOnceAndWaitsForTheOverlay) {
  StartMatch({.begun = false});
  // The first frame just prepares the pitch, so the start of the game is not shown before the
  // second.
  app->Step();
  EXPECT_FALSE(fake->Has("ShowBeginOfGame"));
  app->Step();
  EXPECT_EQ(fake->Count("ShowBeginOfGame"), 1u);
  EXPECT_TRUE(game().beginOfGame);
  EXPECT_TRUE(Playing(SoundIds::BgmBegin));
  EXPECT_TRUE(sv::Debug::Contains("First FirstQuickGameStart 0"));

  // While the overlay is up the state neither moves on nor asks the driver about a dialog.
  // Lowering showStart lets the next frame go straight to the throw.
  app->Step(30);
  EXPECT_EQ(State(), "ReadyState");
  EXPECT_FALSE(fake->Has("ShouldShowBatterInfo"));
  fake->showStart = false;
  app->Step();
  EXPECT_EQ(State(), "ThrowBallState");
  EXPECT_EQ(fake->Count("ShowBeginOfGame"), 1u);
}

TEST_F(ReadyStateTest, AResumedGameSkipsItsStart) {
  StartMatch({.begun = true});
  // With the setting false the first-time event is still open to be sent, so its absence below is
  // due to the game having begun already.
  settings().FirstQuickGameStart = false;
  app->Step(2);
  EXPECT_FALSE(fake->Has("ShowBeginOfGame"));
  EXPECT_FALSE(sv::Debug::Contains("FirstQuickGameStart"));
  EXPECT_EQ(State(), "ThrowBallState");
}

TEST_F(ReadyStateTest, TheStartOfAGameIsReportedByMatchType) {
  struct Case {
    EMatchType type;
    std::vector<std::string> events;
    bool taskEvent;
  };
  // The order of the lines counts as well as their text. Just the league game is expected to send
  // the task event.
  const std::vector<Case> cases = {
      {EMatchType::LeagueGame,
       {"Season SeasonGameStart 3", "Season SeasonSmallIndexStart 104",
        "First FirstSeasonGameStart 0"},
       true},
      {EMatchType::CupGame, {"First FirstCupGameStart 0", "Cup CupStart 32"}, false},
      {EMatchType::QuickGame, {"First FirstQuickGameStart 0"}, false},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(static_cast<int>(row.type));
    StartFreshMatch({.begun = false, .type = row.type, .innings = EMatchInnings::three});
    app->Step();
    // Filled in after the first frame and before the second, which is the one that reports the
    // start. All rows get both season and cup data, so the match type alone must decide which is
    // reported.
    career().seasonData = std::make_shared<MySeasonData>();
    career().seasonData->type = SeasonType::SHORT;
    career().seasonData->gameNum = 4;
    career().seasonData->finalNum = 1;
    career().cupData = std::make_shared<MyCupData>();
    career().cupData->roundNum = 2;
    career().cupDiffNum = 3;
    std::vector<std::tuple<ETask, int, int, int>> tasks;
    // The handler writes to the local list by reference, so it has to be unsubscribed before this
    // pass of the loop ends and the list is gone.
    MyLevelDataAndDailyTask::OnTaskEvent.Subscribe(
        this,
        [&](ETask kind, int count, int p1, int p2) { tasks.emplace_back(kind, count, p1, p2); });
    // Drops the lines of the first frame, so that only the report of the start is compared.
    sv::Debug::ClearLines();

    app->Step();
    MyLevelDataAndDailyTask::OnTaskEvent.Unsubscribe(this);

    // The analytics lines: "<category> <kind> <number>".
    std::vector<std::string> logged;
    for (const sv::LogLine& line : sv::Debug::Lines()) {
      for (const char* category : {"Season ", "Cup ", "First "}) {
        // Keeps a line that begins with one of the three categories; the category includes its
        // trailing space, so a longer word does not match.
        if (line.text.starts_with(category)) logged.push_back(line.text);
      }
    }
    EXPECT_EQ(logged, row.events);
    // Looks for the event among all that were sent, since others may come with it.
    const bool task = std::find(tasks.begin(), tasks.end(),
                                std::make_tuple(ETask::Behavior, 1, 29, -1)) != tasks.end();
    EXPECT_EQ(task, row.taskEvent);
  }
}

TEST_F(ReadyStateTest, AFirstTimeEventIsSentOncePerCareer) {
  StartMatch({.begun = false, .type = EMatchType::CupGame});
  app->Step();
  // Set between the two frames, as if the event had been sent in an earlier game. The report must
  // then be skipped and the setting must stay true.
  settings().FirstCupGameStart = true;
  app->Step();
  EXPECT_FALSE(sv::Debug::Contains("FirstCupGameStart"));
  EXPECT_TRUE(settings().FirstCupGameStart);
}

// Which dialog opens before the pitch, and what the driver is asked on the way: a new batter
// always gets the dialog of the user's side; the same batter gets one only when it has a choice.
TEST_F(ReadyStateTest, TheDialogBeforeThePitch) {
  struct Case {
    EPlayStyle play;
    bool userBats;
    bool batterChoice;
    bool pickOffChoice;
    std::string_view state;
    std::vector<std::string> asked;
  };
  using P = EPlayStyle;
  // With P::Nothing only the answer for the user's own side counts. In the sixth row the user bats
  // without a choice, and the pick-off choice of the other side is ignored, so the ball is thrown
  // at once.
  const std::vector<Case> cases = {
      {P::InningOfStart, true, false, false, "ShowBatterInfoState", {"InitPitch"}},
      {P::InningOfStart, false, false, false, "ShowPitcherInfoState", {"InitPitch"}},
      {P::ChangeBatter, true, false, false, "ShowBatterInfoState", {"InitPitch"}},
      {P::ChangeBatter, false, false, false, "ShowPitcherInfoState", {"InitPitch"}},
      {P::Nothing, true, true, true, "ShowBatterInfoState", {"ShouldShowBatterInfo"}},
      {P::Nothing, true, false, true, "ThrowBallState", {"ShouldShowBatterInfo"}},
      {P::Nothing, false, true, true, "ShowPitcherInfoState", {"ShouldShowPitcherInfo"}},
      {P::Nothing, false, true, false, "ThrowBallState", {"ShouldShowPitcherInfo"}},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(
        std::to_string(static_cast<int>(row.play)) + (row.userBats ? " bats" : " pitches") +
        (row.batterChoice ? " batter choice" : "") + (row.pickOffChoice ? " pick-off" : ""));
    StartFreshMatch({.userIsHome = !row.userBats, .playStyle = row.play});
    fake->answer.shouldShowBatterInfo = row.batterChoice;
    fake->answer.shouldShowPitcherInfo = row.pickOffChoice;
    // One frame to prepare the pitch and one to pick the dialog.
    app->Step(2);
    EXPECT_EQ(State(), row.state);
    // An exact list: a new batter calls InitPitch and asks neither question, while the same batter
    // asks one question and does not call InitPitch.
    EXPECT_EQ(Only(fake->calls, {"InitPitch", "ShouldShowBatterInfo", "ShouldShowPitcherInfo"}),
              row.asked);
  }
}

TEST_F(ReadyStateTest, TheTestHookSetsOutsAndRunnersAndLetsTheUserBat) {
  // Without the hook this setup would have the home user pitching in the top half and the pitcher
  // dialog opening for the start of the inning. The hook has to override both.
  StartMatch({.userIsHome = true, .playStyle = EPlayStyle::InningOfStart});
  auto* hook = root->gameObject()->AddComponent<TestHit>();
  hook->outs = 2;
  hook->firstRunner = true;
  hook->thirdRunner = true;
  // The hook takes effect through this pointer, which is set before the first frame because that
  // is when outs and runners are written.
  root->testHit = hook;
  board().PlayerOnSecond = -1;

  app->Step();
  EXPECT_EQ(board().Outs, 2);
  EXPECT_EQ(board().PlayerOnFirst, TestHit::kRunnerId);
  // The hook asked for no runner on second, so that base must stay empty.
  EXPECT_EQ(board().PlayerOnSecond, -1);
  EXPECT_EQ(board().PlayerOnThird, TestHit::kRunnerId);

  app->Step();
  EXPECT_EQ(fake->gameStyle, EGameStyle::HitBall);
  EXPECT_EQ(State(), "ThrowBallState");
  // The dialog for a new batter is skipped along with its InitPitch, and the match goes straight
  // to the throw.
  EXPECT_FALSE(fake->Has("InitPitch"));
}

}  // namespace
}  // namespace baseball::testing
