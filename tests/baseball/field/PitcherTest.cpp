/*
 * Checks how a Pitcher chooses, aims and delivers a pitch, with every source of chance and input
 * replaced by a double. The fixture links one pitcher to scripted draws, a fake at-bat driver and
 * a marker that records what is written to it. A test sets the repertoire, the count and the
 * script, calls one of the two pitch-choosing methods and reads the pitch type and target back
 * from the pitcher. Targets lie on a square from 0 to 4 in which the strike zone runs from 1 to 3.
 * Tests that need animated figures create their own TestApp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "baseball/field/AnimationName.h"
#include "baseball/field/Batter.h"
#include "baseball/field/FieldClips.h"
#include "baseball/field/PitchMarker.h"
#include "baseball/field/Pitcher.h"
#include "baseball/foundation/root/AppManager.h"
#include "baseball/match/rules/BaseballSim.h"
#include "baseball/match/rules/RulesRandom.h"
#include "platform/anim/Animation.h"
#include "platform/log/Debug.h"
#include "tests/baseball/field/FakeAtBat.h"
#include "tests/support/TestApp.h"

namespace baseball {
namespace {

using Style = BaseballSim::EAtBatExpectedStyle;
using T = EPitchType;

// Each draw is scripted as a fraction of its range: Range(a, b) gives a + f (b - a), a whole
// number draw floor(f (b - a)) past a. Running out of the script, or leaving some of it, fails
// the test: a choice that draws in another order or more often is caught.
class Fractions final : public RulesRandom {
 public:
  // Replaces whatever was left of the previous script, so a case that drew too little cannot shift
  // the next one.
  void Set(std::vector<float> script) { script_.assign(script.begin(), script.end()); }
  float value() override { return Next(); }
  float Range(float a, float b) override { return a + Next() * (b - a); }
  int Range(int a, int b) override {
    // The cap matters for a fraction of 1, which would otherwise return b itself: Range(0, 4)
    // gives 3 for 1.0, and 2 for 0.6 because floor(2.4) is 2.
    return std::min(b - 1, a + static_cast<int>(std::floor(Next() * (b - a))));
  }
  size_t left() const { return script_.size(); }

 private:
  float Next() {
    if (script_.empty()) {
      // The failure is not fatal; the middle value lets the choice run to its end, so the
      // remaining checks still report.
      ADD_FAILURE() << "a draw was not scripted";
      return 0.5f;
    }
    const float next = script_.front();
    script_.pop_front();
    return next;
  }
  std::deque<float> script_;
};

// The test sets x and y as the spot the user aims at. The pitcher's write goes to setX and setY
// instead, so it never moves the aim; they start at -1, outside the field of targets.
class Marker final : public PitchMarker {
 public:
  float x = 2, y = 2;
  float setX = -1, setY = -1;
  float GetTargetX() const override { return x; }
  float GetTargetY() const override { return y; }
  void SetTargetXY(float newX, float newY) override { setX = newX, setY = newY; }
};

// Ties the table row to the home team: the same id must stand in PitcherDataList and in
// HomeTeam->Pitcher.
constexpr int kPitcherId = 9001;

// The pitcher is a plain member without a scene object, which is enough for choosing and aiming.
// Only the delivery needs a figure in a scene.
class PitcherTest : public ::testing::Test {
 protected:
  PitcherTest() {
    app.StorageManager = std::make_unique<StorageManager>();
    game = std::make_shared<GameData>();
    game->Scoreboard = std::make_shared<ScoreboardData>();
    game->HomeTeam = std::make_shared<TeamData>();
    game->VisitingTeam = std::make_shared<TeamData>();
    game->HomeTeam->Pitcher = kPitcherId;
    app.ActiveGame = game;
    sim.links.app = &app;
    // The batter link stays null here; the tutorial test sets it, because there the target depends
    // on the batter's hand.
    pitcher.links = {&app, &sim, nullptr, nullptr, &driver, &draws, &marker};
    Repertoire("1");
  }

  // The home starter on the mound with these pitch types (values + 1, as the table writes
  // them) and ratings, at full stamina unless told.
  void Repertoire(const std::string& types, int control = 50, int stuff = 50,
                  float stamina = 1.0f) {
    // Starts from a blank row, so that a handedness or rating from an earlier call does not
    // linger.
    row = PlayerData();
    row.ID = kPitcherId;
    row.PlayerPosition = EPlayerPosition::Starter;
    row.ControlRating = control;
    row.StuffRating = stuff;
    row.Vitality = 50;
    row.PitchTypesStr = types;
    // Runs after the fields are filled and before the row is copied into the table, so both the
    // table and the pitcher get the initialised version.
    ASSERT_TRUE(row.Init());
    app.StorageManager->PitcherDataList.SetRows({row});
    // GetVitality receives only the id, so the row must already be in the table. The stamina is a
    // share of the full value: 0.15 leaves 15 percent of it, cut to a whole number.
    game->HomeTeam->CurrentPitcherVitality =
        static_cast<int>(app.GetVitality(kPitcherId) * stamina);
    pitcher.Init(row);
  }
  // Needs the scoreboard, so it cannot be used after a test has dropped it.
  void Count(int balls, int strikes) {
    game->Scoreboard->Balls = balls;
    game->Scoreboard->Strikes = strikes;
  }

  AppManager app;
  std::shared_ptr<GameData> game;
  BaseballSim sim;
  Fractions draws;
  testing::FakeAtBat driver;
  Marker marker;
  Pitcher pitcher;
  PlayerData row;
};

// One row of the choice table: the situation, the scripted draws and the pitch and target they
// must lead to. The last three fields have defaults, so a row names them only when control,
// stamina or a bunt matters.
struct ChoiceCase {
  const char* name;
  Style expected;
  // The innings are handed to the choice as the measure of experience; low values bring in the
  // conversions to simpler pitches.
  int balls, strikes, innings;
  // Written as type plus one: "1,6,3" means fastball, sinker and change-up.
  const char* types;
  // The length belongs to the expectation, since the roads draw different numbers of times: five
  // for the newcomer's palmball, eight for the exhausted pitcher.
  std::vector<float> script;
  T pitch;
  float h, v;
  int control = 50;
  float stamina = 1.0f;
  bool bunting = false;
};

// Each case walks one road through the choice: the intent, the band, the miss, the style
// weights and how they meet the repertoire, the simplification, the conversions for a newcomer
// and for fatigue. The targets start at (2, 2), which a one-way miss keeps on its other side.
const ChoiceCase kChoices[] = {
    {"three balls normal throws a middle strike", Style::Normal, 3, 1, 50, "1,6,3",
     {0.99f, 0.5f, 0.25f, 0.9f, 0.5f, 0.0f}, T::Sinker, 1.7f, 2.0f},
    {"a bunt just under 0.825 is a middle strike", Style::Normal, 0, 0, 50, "1,3",
     {0.1f, 0.82f, 0.5f, 0.5f, 0.3f, 0.0f}, T::Fastball, 2.0f, 2.0f, 50, 1.0f, true},
    {"walk with two strikes misses sideways, height kept", Style::Walk, 1, 2, 20, "1,3,6,15",
     {0.0f, 0.1f, 0.5f, 0.6f, 0.75f, 0.6f}, T::Changeup, 4.0f, 2.0f},
    {"strikeout misses low and moves in to the edge", Style::Strikeout, 0, 1, 50, "1,2,8,19",
     {0.9f, 0.1f, 0.7f, 0.2f, 0.55f, 0.0f}, T::Spitball, 3.0f, 0.5f},
    {"beginner's fastball after a fastball is a change-up", Style::Normal, 1, 1, 3, "1,6,13",
     {0.5f, 0.3f, 0.0f, 1.0f, 0.5f, 0.0f}, T::Changeup, 2.6f, 1.4f},
    {"newcomer's palmball is thrown as a change-up", Style::Normal, 1, 2, 25, "1,18",
     {0.5f, 0.5f, 0.5f, 0.8f, 0.0f}, T::Changeup, 2.0f, 2.0f},
    {"learner's curve off the middle becomes a change-up", Style::Normal, 0, 2, 10, "1,2,3",
     {0.5f, 0.5f, 0.75f, 0.5f, 0.0f, 0.6f}, T::Changeup, 2.3f, 2.0f},
    {"exhausted pitcher's curve high is a fastball dropped low", Style::Normal, 2, 0, 50, "2,6",
     {0.95f, 0.9f, 0.2f, 0.3f, 0.9f, 0.0f, 0.5f, 0.1f}, T::Fastball, 0.0f, 0.0f, 50, 0.15f},
    {"control 35 behind in the count simplifies to a change-up", Style::Normal, 2, 1, 50,
     "1,6,3,4", {0.1f, 0.5f, 0.5f, 0.4f, 0.3f, 0.0f}, T::Changeup, 2.0f, 2.0f, 35},
    {"control 35 not simplified keeps the sinker", Style::Normal, 2, 1, 50, "1,6,3,4",
     {0.1f, 0.5f, 0.5f, 0.5f, 0.3f, 0.0f}, T::Sinker, 2.0f, 2.0f, 35},
    {"almost a walk at two balls works the edge", Style::AlmostWalk, 2, 1, 50, "1,6,3",
     {0.5f, 0.15f, 0.5f, 0.7f, 0.5f, 0.0f}, T::Sinker, 3.0f, 2.0f},
    {"strikeout strike shifts the fastball weight to the curve", Style::AlmostStrikeout, 0, 0,
     20, "1,2", {0.3f, 0.5f, 0.5f, 0.1f, 0.0f}, T::Curve, 2.0f, 2.0f},
    {"an expert's walk with two strikes may catch the edge", Style::Walk, 1, 2, 45, "1,3,6,15",
     {0.03f, 0.5f, 0.6f, 0.75f, 0.6f}, T::CircleChange, 3.0f, 2.0f},
};

TEST_F(PitcherTest, ComputerChoiceFollowsTheTable) {
  for (const ChoiceCase& c : kChoices) {
    SCOPED_TRACE(c.name);
    Repertoire(c.types, c.control, 50, c.stamina);
    // A known pitch before the choice gives previousPitch something to be checked against, and the
    // beginner's case needs a fastball to have come before.
    pitcher.currentPitch = T::Fastball;
    pitcher.fHorizontalTarget = pitcher.fVerticalTarget = 2;
    sim.atBatExpectedStyle = c.expected;
    // The driver is shared by all cases, so the flag is written each time; otherwise the bunt
    // would stay on for the rows after it.
    driver.bunting = c.bunting;
    Count(c.balls, c.strikes);
    draws.Set(c.script);
    pitcher.determinePitchTypeAndTarget(c.innings);
    EXPECT_EQ(pitcher.currentPitch, c.pitch);
    // The index must move together with the type, unlike in the steal test, where it stays behind.
    EXPECT_EQ(pitcher.iPitch, static_cast<int>(c.pitch));
    EXPECT_EQ(pitcher.previousPitch, T::Fastball);
    EXPECT_NEAR(pitcher.fHorizontalTarget, c.h, 1e-5f);
    EXPECT_NEAR(pitcher.fVerticalTarget, c.v, 1e-5f);
    EXPECT_EQ(draws.left(), 0u);
  }
}

// No draws are scripted, so a tutorial pitch that asked for chance would fail. The first two
// pitches go to the middle, later ones high and to the side away from the batter.
TEST_F(PitcherTest, TutorialPitchesAreFastballsAtTheMiddleThenUpAndAway) {
  sv::test::TestApp t;
  app.isTutorials = true;
  sv::GameObject& go = *sv::GameObject::Create("Batter");
  FieldClips::AddTo(*go.AddComponent<sv::Animation>());
  Batter& batter = *go.AddComponent<Batter>();
  pitcher.links.batter = &batter;
  // Starts away from 0, so the check below proves that the index was reset.
  pitcher.iPitch = 5;
  struct {
    int pitches;
    EHandedness hand;
    float h, v;
  } cases[] = {{0, EHandedness::Right, 2, 2}, {1, EHandedness::Left, 2, 2},
               {2, EHandedness::Right, 4, 4}, {5, EHandedness::Left, 0, 4},
               {3, EHandedness::Both, 4, 4}};
  for (const auto& c : cases) {
    game->HomeTeam->pitchesNum = c.pitches;
    // The second hand matters for a batter of both hands: against a left-hander he is pitched to
    // like a right-handed batter, at (4, 4).
    batter.SetHandedness(c.hand, EHandedness::Left);
    pitcher.determinePitchTypeAndTarget(0);
    EXPECT_EQ(pitcher.currentPitch, T::Fastball);
    EXPECT_EQ(pitcher.iPitch, 0);
    EXPECT_EQ(pitcher.fHorizontalTarget, c.h) << c.pitches;
    EXPECT_EQ(pitcher.fVerticalTarget, c.v) << c.pitches;
  }
}

// With a runner stealing, the first listed type is thrown, here "6" for the sinker. The first call
// draws three times and lands outside the zone; the second draws once and goes to the middle.
TEST_F(PitcherTest, StealPitchTakesTheFirstTypeAndLeavesTheIndex) {
  Repertoire("6,1");
  driver.stealing = true;
  pitcher.iPitch = 7;
  draws.Set({0.7f, 0.2f, 0.8f});
  pitcher.determinePitchTypeAndTarget(50);
  EXPECT_EQ(pitcher.currentPitch, T::Sinker);
  EXPECT_EQ(pitcher.iPitch, 7);
  EXPECT_EQ(pitcher.fVerticalTarget, 3.5f);
  EXPECT_EQ(pitcher.fHorizontalTarget, 4.0f);
  draws.Set({0.3f});
  pitcher.determinePitchTypeAndTarget(50);
  EXPECT_EQ(pitcher.fHorizontalTarget, 2.0f);
  EXPECT_EQ(pitcher.fVerticalTarget, 2.0f);
}

// The target is moved to 0 first, so that 2 can only come from the fallback. The script is empty,
// so this road must not draw at all.
TEST_F(PitcherTest, PitcherWithoutARowThrowsAPlainStrike) {
  pitcher.data = nullptr;
  pitcher.fHorizontalTarget = 0;
  sv::Debug::ClearLines();
  pitcher.determinePitchTypeAndTarget(50);
  EXPECT_EQ(pitcher.currentPitch, T::Fastball);
  EXPECT_EQ(pitcher.fHorizontalTarget, 2.0f);
  EXPECT_TRUE(sv::Debug::Contains("no pitch types"));
}

// The count is read as no balls and no strikes when there is no scoreboard. The pitch types
// survive the loss of the team, as the pitcher got his row through Init.
TEST_F(PitcherTest, AGameRecordWithoutScoreboardOrTeamsPitchesOnANoCount) {
  game->Scoreboard.reset();
  game->HomeTeam.reset();
  sim.atBatExpectedStyle = Style::Normal;
  draws.Set({0.5f, 0.1f, 0.5f, 0.5f, 0.5f, 0.0f});
  pitcher.determinePitchTypeAndTarget(50);
  EXPECT_EQ(pitcher.currentPitch, T::Fastball);
  EXPECT_NEAR(pitcher.fHorizontalTarget, 2, 1e-5f);
  EXPECT_EQ(draws.left(), 0u);
}

// At perfect timing the radii fit 70 / (100 + control), cubed: control 40 gives 0.5 cubed, or
// 0.125, and control 0 gives 0.7 cubed, or 0.343. Control 300 would give about 0.005 and is held
// at 0.01. At either end of the bar the radius is 1 whatever the control.
TEST_F(PitcherTest, UserPitchScattersByTimingAndControl) {
  // GetThrowOffset is 1 from 0.48 to 0.6 and falls to 0 at either end of the bar.
  struct {
    float offset;
    int control;
    float radius;
  } cases[] = {{0.5f, 40, 0.125f},   {0.55f, 100, 0.042875f}, {0.5f, 0, 0.343f},
               {1.0f, 50, 1.0f},     {0.0f, 0, 1.0f},         {0.5f, 300, 0.01f}};
  for (const auto& c : cases) {
    Repertoire("1", c.control);
    marker.x = 2, marker.y = 2;
    draws.Set({0.25f});  // 90 degrees: straight up
    pitcher.determinePitchTypeAndTargetInThrow(c.offset);
    EXPECT_NEAR(pitcher.fHorizontalTarget, 2, 1e-5f) << c.offset << " " << c.control;
    EXPECT_NEAR(pitcher.fVerticalTarget, 2 + c.radius, 1e-5f) << c.offset << " " << c.control;
    EXPECT_NEAR(marker.setY, pitcher.fVerticalTarget, 1e-6f);
  }
  // A tired arm loses control: at a fifth of his stamina (Exhausted) half the rating goes.
  Repertoire("1", 80, 50, 0.15f);
  // A draw of 0 sends the miss straight sideways, towards larger horizontal targets.
  draws.Set({0.0f});
  pitcher.determinePitchTypeAndTargetInThrow(0.5f);
  // Half of 80 is 40, so the tired pitcher misses by the same 0.125 as the rested one with control
  // 40.
  EXPECT_NEAR(pitcher.fHorizontalTarget, 2 + 0.125f, 1e-5f);
  // The marker shows the pitch mirrored.
  EXPECT_NEAR(marker.setX, 4 - pitcher.fHorizontalTarget, 1e-6f);
}

TEST_F(PitcherTest, UserPitchCrossingTheZoneEdgeIsAStrikeError) {
  Repertoire("1", 40);
  struct {
    float x, y, angle;
    bool error;
  } cases[] = {{3, 2, 0.0f, true},      {2, 2, 0.0f, false}, {3.1f, 2, 0.5f, true},
               {3.2f, 2, 0.0f, false}, {2, 1, 0.75f, true}};
  for (const auto& c : cases) {
    marker.x = c.x, marker.y = c.y;
    draws.Set({c.angle});
    pitcher.determinePitchTypeAndTargetInThrow(0.5f);
    EXPECT_EQ(pitcher.bStrikeError, c.error) << c.x << "," << c.y;
  }
}

// Each throw lands at (2.625, 2.5) and thus in the same cell. The first has nothing to repeat, the
// third reaches 0.2 and the fourth shows that the rate stops there.
TEST_F(PitcherTest, RepeatedTypesAndCellsRaiseTheRepeatRate) {
  Repertoire("1", 40);
  marker.x = 2.5f, marker.y = 2.5f;
  const float expected[] = {0, 0.1f, 0.2f, 0.2f};
  for (float rate : expected) {
    draws.Set({0.0f});
    pitcher.determinePitchTypeAndTargetInThrow(0.5f);
    EXPECT_FLOAT_EQ(pitcher.RepeatRate(), rate);
  }
  // Another type to the same cell: only the cell's streak counts.
  pitcher.iPitch = 2;
  draws.Set({0.0f});
  pitcher.determinePitchTypeAndTargetInThrow(0.5f);
  EXPECT_EQ(pitcher.currentPitch, T::Changeup);
  // The new type ends its own streak and takes its share with it, leaving the 0.1 that the cell
  // still earns.
  EXPECT_FLOAT_EQ(pitcher.RepeatRate(), 0.1f);
}

TEST_F(PitcherTest, ZoneCellsAndPitchQuestions) {
  EXPECT_EQ(Pitcher::GetPitchId(0.99f, 0.99f), 0);
  EXPECT_EQ(Pitcher::GetPitchId(1, 1), 5);
  // The cell is four times the whole part of the horizontal target plus that of the vertical one:
  // 4 * 2 + 3 = 11.
  EXPECT_EQ(Pitcher::GetPitchId(2.99f, 3), 11);
  // A target of exactly 4 counts as the last cell, 4 * 3 + 3 = 15, and not as a fifth row.
  EXPECT_EQ(Pitcher::GetPitchId(4, 4), 15);

  PlayerData right, left;
  // The other player keeps the default hand and stands for the right-handed batter.
  left.Handedness = EHandedness::Left;
  struct {
    float h, v;
    bool strike, hitsRight, hitsLeft;
  } cases[] = {{1, 3, true, false, false},   {3.01f, 2, false, false, false},
               {0.4f, 2, false, true, false}, {0.4f, 1.9f, false, false, false},
               {3.6f, 4, false, false, true}};
  for (const auto& c : cases) {
    pitcher.fHorizontalTarget = c.h, pitcher.fVerticalTarget = c.v;
    // The zone includes its edges, so (1, 3) is a strike and 3.01 is not. A hit needs the batter's
    // own side and enough height: 0.4 hits the right-hander at height 2 but not at 1.9.
    EXPECT_EQ(pitcher.IsStrike(), c.strike) << c.h << "," << c.v;
    EXPECT_EQ(pitcher.IsHitByPitch(right), c.hitsRight) << c.h << "," << c.v;
    EXPECT_EQ(pitcher.IsHitByPitch(left), c.hitsLeft) << c.h << "," << c.v;
  }
  row.Handedness = EHandedness::Both;
  // Init is repeated so that the changed handedness reaches the pitcher.
  pitcher.Init(row);
  EXPECT_EQ(pitcher.GetCurveMultiplier(), -0.6f);
}

// The release falls between 1.3 and 1.4 seconds after the start. The two further seconds prove
// that the callback is not called again.
TEST_F(PitcherTest, DeliveryReleasesAfterItsWindUpOnce) {
  sv::test::TestApp t;
  sv::GameObject& go = *sv::GameObject::Create("Pitcher");
  auto& clips = *go.AddComponent<sv::Animation>();
  FieldClips::AddTo(clips);
  Pitcher& figure = *go.AddComponent<Pitcher>();
  row.Handedness = EHandedness::Left;
  figure.Init(row);
  int released = 0;
  figure.StartThrowPitch([&] { ++released; });
  EXPECT_TRUE(clips.IsPlaying(AnimationName::throwBallLeft));
  t.StepSeconds(1.3f);
  EXPECT_EQ(released, 0);
  t.StepSeconds(0.1f);
  EXPECT_EQ(released, 1);
  // The timer is back at 0 after the release, which marks that no delivery is pending.
  EXPECT_EQ(figure.throwTimer, 0);
  t.StepSeconds(2);
  EXPECT_EQ(released, 1);
}

// A curve is replaced by a fastball, while a sinker is kept. The target is the batter's edge at
// middle height: 4 for a left-hander and 0 for a right-hander, the opposite of the tutorial's
// pitches away.
TEST_F(PitcherTest, HitByPitchOverrideAimsAtTheBatterWithAHardPitch) {
  sv::test::TestApp t;
  sv::GameObject& go = *sv::GameObject::Create("Batter");
  FieldClips::AddTo(*go.AddComponent<sv::Animation>());
  Batter& batter = *go.AddComponent<Batter>();
  batter.SetHandedness(EHandedness::Left);
  pitcher.currentPitch = T::Curve;
  pitcher.OverridePitchTypeAndTargetForHitByPitch(batter);
  EXPECT_EQ(pitcher.currentPitch, T::Fastball);
  EXPECT_EQ(pitcher.fHorizontalTarget, 4.0f);
  EXPECT_EQ(pitcher.fVerticalTarget, 2.0f);
  pitcher.currentPitch = T::Sinker;
  batter.SetHandedness(EHandedness::Right);
  pitcher.OverridePitchTypeAndTargetForHitByPitch(batter);
  EXPECT_EQ(pitcher.currentPitch, T::Sinker);
  EXPECT_EQ(pitcher.fHorizontalTarget, 0.0f);
}

}  // namespace
}  // namespace baseball
