/*
 * Pins the numbers behind an at-bat: pitcher fatigue, hit chance, walk and strikeout decisions,
 * the style they combine into, pitch speed, contact grade and the search for the moment bat meets
 * ball. Most tests loop over a table, write the ratings, score or stamina into the fixture's teams
 * and board, and call the engine. Random decisions are fed from scripted draws placed just on
 * either side of a threshold. The engine leaves part of its answer in its own fields, so several
 * tests read those after the call instead of a return value.
 */
#include <cmath>
#include <vector>

#include "baseball/foundation/root/QualityManager.h"
#include "baseball/match/rules/BatBallGeometry.h"
#include "platform/log/Debug.h"
#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {
namespace {

using Fatigue = BaseballSim::EPitcherFatigue;
using Answer = BaseballSim::YesNoAlmostButNo;
using Style = BaseballSim::EAtBatExpectedStyle;
using C = BaseballSim::EContactType;
using H = EHandedness;

class AtBatTest : public RulesTest {};

// The levels change at fixed shares of the 160 points: 96 is 60 %, 64 is 40 %, 32 is 20 % and 16
// is 10 %, and the lower level already applies at the mark itself. Control 55 then keeps about
// 0.9, 0.6, 0.5 or 0.2 of its value, so Tiring gives 49.5, rounded to 50.
TEST_F(AtBatTest, FatigueLevelsByRemainingStamina) {
  // The marks in the table are shares of this total, so with another vitality the rows would test
  // the wrong points.
  ASSERT_EQ(app.GetVitality(kPitcher), 160);
  const struct {
    int remaining;
    Fatigue level;
    int control55, stuff55;
  } cases[] = {
      {160, Fatigue::Strong, 55, 55},   {97, Fatigue::Strong, 55, 55},
      {96, Fatigue::Tiring, 50, 44},    {65, Fatigue::Tiring, 50, 44},
      {64, Fatigue::Fading, 33, 33},    {32, Fatigue::Exhausted, 28, 22},
      {17, Fatigue::Exhausted, 28, 22}, {16, Fatigue::Dying, 11, 11},
      {-5, Fatigue::Dying, 11, 11},
  };
  for (const auto& c : cases) {
    home().CurrentPitcherVitality = c.remaining;
    EXPECT_EQ(sim.GetPitcherFatigueForTeamsCurrentPitcher(home()), c.level) << c.remaining;
    // The three rating calls take no team: they work from the pitcher now in play, which is why
    // the stamina above is set on the home side.
    EXPECT_EQ(sim.GetModifiedControlRatingDueToCurrentPitcherFatigue(55), c.control55);
    EXPECT_EQ(sim.GetModifiedStuffRatingDueToCurrentPitcherFatigue(55), c.stuff55);
    // The arm loses the same tenth at each level in the table: 49.5 rounds to 50 for the fresh and
    // the dying pitcher alike.
    EXPECT_EQ(sim.GetModifiedArmRatingDueToCurrentPitcherFatigue(55), 50) << "always -10 %";
  }
}

// Zero stamina would otherwise rate as Dying, so Strong here can come only from the failed lookup
// of the pitcher's id.
TEST_F(AtBatTest, APitcherTheTablesDoNotKnowIsNeverTired) {
  home().Pitcher = 424242;
  home().CurrentPitcherVitality = 0;
  EXPECT_EQ(sim.GetPitcherFatigueForTeamsCurrentPitcher(home()), Fatigue::Strong);
}

TEST_F(AtBatTest, HitChanceAdjustmentByRatingDifferenceAndScore) {
  // Switch hitter against a switch pitcher, no coaches: chance = 0.255 + 0.0016 (h + a - s).
  const struct {
    // lead is the batting side's score minus the fielding side's, and a is the adjustment in
    // rating points that the row expects.
    int h, s, lead, a;
  } cases[] = {
      {60, 50, 0, 12},  {60, 50, -3, 12}, {60, 50, 1, 12},  {60, 50, -4, 0},  {60, 50, 4, 0},
      {90, 50, 2, 10},  {50, 90, 0, -10}, {50, 70, 0, 0},   {20, 40, 0, -10}, {70, 50, 2, 10},
      {66, 50, 2, 14},  {65, 50, 2, 15},  {60, 50, 2, 10},  {50, 50, 0, 0},   {3, 30, 0, -3},
      {3, 13, 0, -10},  {3, 19, 0, -14},  {3, 18, 0, -15},  {35, 70, 0, -10}, {35, 66, 0, -10},
  };
  for (const auto& c : cases) {
    // One side stays at zero: a lead of -3 becomes 0 to 3.
    board().VisitingTeamScore = std::max(0, c.lead);
    board().HomeTeamScore = std::max(0, -c.lead);
    // Both against Both carries no handedness bonus, so ratings and score are the sole influences
    // left.
    const PlayerData pitcher = MakePitcher(1, 50, 50, c.s, H::Both);
    const PlayerData batter = MakeBatter(2, c.h, 50, 50, H::Both);
    const float chance = sim.ComputeHitChanceGivenPitcherBatter(pitcher, batter);
    // Hitters of 65, 66 and 70 against 50 get 15, 14 and 10 points, which brings each to a
    // difference of 30 and a chance of 0.255 + 0.048 = 0.303.
    EXPECT_NEAR(chance, 0.255f + 0.0016f * (c.h + c.a - c.s), 1e-5f)
        << "h " << c.h << " s " << c.s << " lead " << c.lead;
  }
}

// With ratings of 50 on both sides and a level score the rating term drops out, so the chance is
// 0.255 plus the bonus of the pairing.
TEST_F(AtBatTest, HitChanceHandednessAndCoaches) {
  const struct {
    H batter, pitcher;
    float bonus;
  } cases[] = {
      {H::Left, H::Right, 0.025f},   {H::Left, H::Left, -0.041f}, {H::Left, H::Both, -0.02f},
      {H::Right, H::Left, 0.029f},   {H::Right, H::Right, -0.025f},
      {H::Right, H::Both, -0.01f},   {H::Both, H::Right, 0.015f}, {H::Both, H::Left, 0.009f},
      {H::Both, H::Both, 0.0f},
  };
  for (const auto& c : cases) {
    const float chance = sim.ComputeHitChanceGivenPitcherBatter(
        MakePitcher(1, 50, 50, 50, c.pitcher), MakeBatter(2, 50, 50, 50, c.batter));
    EXPECT_NEAR(chance, 0.255f + c.bonus, 1e-6f);
  }
  // The visitors bat and the home side pitches, so the hitting coach counts for one and the
  // pitching coach for the other. Each coach level is worth 0.003: 2 adds 0.006, 3 takes 0.009,
  // leaving 0.252.
  visiting().RosterData->HittingCoach = 2;
  home().RosterData->PitchingCoach = 3;
  const float coached = sim.ComputeHitChanceGivenPitcherBatter(
      MakePitcher(1, 50, 50, 50, H::Both), MakeBatter(2, 50, 50, 50, H::Both));
  EXPECT_NEAR(coached, 0.255f + 0.006f - 0.009f, 1e-6f);
}

// One draw is compared with two limits: below the walk chance it is a walk, below a multiple of
// that chance a near walk. Control 30 at nine innings has a chance of 0.098 and a near limit of
// 0.196, so 0.097, 0.1 and 0.197 give the three answers. At 50 against 50 there is no near band,
// and 0.078 is a plain No. Five innings cut the chance to a third; at two even a draw of 0 is no
// walk.
TEST_F(AtBatTest, WalkDecision) {
  const struct {
    int control, hitting, innings;
    float draw;
    Answer answer;
  } cases[] = {
      {50, 50, 6, 0.0779f, Answer::Yes},     {50, 50, 6, 0.078f, Answer::No},
      {30, 50, 9, 0.097f, Answer::Yes},      {30, 50, 9, 0.1f, Answer::AlmostButNo},
      {30, 50, 9, 0.197f, Answer::No},       {30, 50, 5, 0.032f, Answer::Yes},
      {30, 50, 5, 0.033f, Answer::AlmostButNo}, {30, 50, 3, 0.065f, Answer::No},
      {30, 50, 2, 0.0f, Answer::No},         {95, 50, 9, 0.0279f, Answer::Yes},
      {95, 50, 9, 0.028f, Answer::No},       {20, 50, 9, 0.117f, Answer::Yes},
      {20, 50, 9, 0.35f, Answer::AlmostButNo}, {20, 50, 9, 0.36f, Answer::No},
      {50, 65, 9, 0.1f, Answer::AlmostButNo}, {50, 30, 9, 0.067f, Answer::Yes},
      {50, 15, 9, 0.057f, Answer::Yes},      {50, 10, 9, 0.047f, Answer::Yes},
      {50, 10, 9, 0.049f, Answer::No},
  };
  for (const auto& c : cases) {
    draws = ScriptedDraws{c.draw};
    const Answer answer = sim.ComputeIfAtBatShouldBeAWalk(MakePitcher(1, 50, c.control, 50),
                                                          MakeBatter(2, c.hitting, 50, 50),
                                                          c.innings);
    EXPECT_EQ(answer, c.answer) << "control " << c.control << " hitting " << c.hitting
                                << " innings " << c.innings << " draw " << c.draw;
    // The draw is consumed even where no walk is possible, so the innings argument does not shift
    // the draws that follow.
    EXPECT_EQ(draws.used(), 1);
  }
}

TEST_F(AtBatTest, PitchCallingLowersTheWalkChance) {
  home().RosterData->PitchCalling = 5;  // 0.078 - 0.01
  // The two draws bracket the lowered chance; a draw equal to the chance is no longer a walk.
  draws = ScriptedDraws{0.0679f, 0.068f};
  const PlayerData pitcher = MakePitcher(1, 50, 50, 50);
  EXPECT_EQ(sim.ComputeIfAtBatShouldBeAWalk(pitcher, batter(), 9), Answer::Yes);
  EXPECT_EQ(sim.ComputeIfAtBatShouldBeAWalk(pitcher, batter(), 9), Answer::No);
}

TEST_F(AtBatTest, StrikeoutDecisionAndTheShareOfHitsInPlay) {
  // Right against right, all 50: H = 0.23; arm 50 counts 45, so K = 0.77 x 0.25.
  const float k = 0.77f * 0.25f;
  const struct {
    int innings;
    float threshold;
  } cases[] = {{9, k}, {8, 0.5f * k}, {6, 0.5f * k}, {5, 0.25f * k}, {3, 0.25f * k}, {2, 0.0f}};
  // Nine innings use the full chance of 0.1925, eight and six half of it, five and three a
  // quarter, and two none.
  for (const auto& c : cases) {
    for (const auto& [draw, answer] :
         {std::pair{c.threshold - 1e-4f, Answer::Yes}, std::pair{c.threshold, Answer::No}}) {
      // With a threshold of 0 the Yes draw would be negative, which no generator returns, so that
      // row checks just the No side.
      if (draw < 0) continue;
      draws = ScriptedDraws{draw};
      EXPECT_EQ(sim.ComputeIfANonWalkAtBatShouldBeAStrikeout(pitcher(), batter(), c.innings),
                answer)
          << c.innings << " innings, draw " << draw;
    }
  }
  // The last row ran with two innings, yet the stored value uses the full k: 0.23 / 0.8075, about
  // 0.285. The innings scale the strikeout decision and not the contact chance.
  EXPECT_NEAR(sim.fCurrentHitChanceIfContact, 0.23f / (0.23f + 0.77f - k), 1e-6f);
}

TEST_F(AtBatTest, AHardThrowerCountsDoubleAbove90) {
  // Arm 100 counts 90 after the 10 % loss; 101 counts 91 and becomes 92.
  for (const auto& [arm, counted] : {std::pair{100, 90}, std::pair{101, 92}}) {
    // Counted 90 gives 0.77 x 0.43 = 0.3311 and counted 92 gives 0.77 x 0.438 = 0.3373, so the
    // draws 0.0001 to either side tell the two apart.
    const float k = 0.77f * (0.004f * (counted - 50) + 0.27f);
    draws = ScriptedDraws{k - 1e-4f, k + 1e-4f};
    const PlayerData thrower = MakePitcher(1, arm, 50, 50);
    EXPECT_EQ(sim.ComputeIfANonWalkAtBatShouldBeAStrikeout(thrower, batter(), 9), Answer::Yes);
    EXPECT_EQ(sim.ComputeIfANonWalkAtBatShouldBeAStrikeout(thrower, batter(), 9), Answer::No);
  }
}

TEST_F(AtBatTest, ExpectedStyle) {
  const struct {
    std::vector<float> draws;
    Style style;
  } cases[] = {
      {{0.0f}, Style::Walk},             {{0.1f, 0.0f}, Style::Strikeout},
      {{0.1f, 0.9f}, Style::AlmostWalk}, {{0.9f, 0.9f}, Style::Normal},
  };
  const PlayerData wild = MakePitcher(1, 50, 30, 50);  // walk 0.098, near 0.196
  for (const auto& c : cases) {
    draws = ScriptedDraws();
    for (float draw : c.draws) draws.Add({draw});
    // No real chance is negative, so if -1 survives, the strikeout step that writes this field did
    // not run. The Single below shows in the same way that the old result is cleared.
    sim.fCurrentHitChanceIfContact = -1.0f;
    sim.hitResult = EHitResult::Single;
    sv::Debug::ClearLines();
    sim.ComputeAndSetAtBatExpectedStyle(wild, batter(), 9);
    EXPECT_EQ(sim.atBatExpectedStyle, c.style);
    EXPECT_EQ(sim.hitResult, EHitResult::None);
    // Nothing may be left over: a missing strikeout draw would show up here.
    EXPECT_EQ(draws.left(), 0u);
    EXPECT_EQ(sim.fCurrentHitChanceIfContact == -1.0f, c.style == Style::Walk)
        << "a walk keeps the last pitch's contact chance";
    EXPECT_TRUE(sv::Debug::Contains(BaseballSim::StyleName(c.style)));
  }
}

// Draws of 0 are the lowest possible, and a strong arm with poor control favours both outcomes,
// but at two innings both chances are 0 and a draw must lie below the chance.
TEST_F(AtBatTest, BeginnersAlwaysGetANormalAtBat) {
  draws = ScriptedDraws{0.0f, 0.0f};
  sim.ComputeAndSetAtBatExpectedStyle(MakePitcher(1, 100, 5, 50), batter(), 2);
  EXPECT_EQ(sim.atBatExpectedStyle, Style::Normal);
}

// The speed is 90 plus a step per arm point above 5, taken at 0.9. Arm 12 gives the same 96.3 as
// arm 9, since the rating is capped there.
TEST_F(AtBatTest, PitchSpeed) {
  const struct {
    EPitchStyle style;
    int arm;
    float speed;
  } cases[] = {
      {EPitchStyle::Fastball, 12, 90 + 1.75f * 4 * 0.9f},
      {EPitchStyle::Fastball, 9, 90 + 1.75f * 4 * 0.9f},
      {EPitchStyle::Fastball, 3, 90 - 2 * 1.75f * 0.9f},
      {EPitchStyle::FastMovement, 7, 90 + 1.5f * 2 * 0.9f},
      {EPitchStyle::SlowMovement, 4, 90 - 0.9f},
      {EPitchStyle::Change, 9, 90 + 0.5f * 4 * 0.9f},
      {EPitchStyle::Special, 5, 90},
  };
  for (const auto& c : cases) {
    // The style comes from the field's pitch row, so the same Curve passed below yields each of
    // the speeds.
    field.row.pitchStyle = c.style;
    EXPECT_NEAR(sim.CalculatePitchSpeedForPitchTypeAndArmRating(EPitchType::Curve, c.arm), c.speed,
                1e-4f);
  }
}

TEST_F(AtBatTest, ContactGrades) {
  const struct {
    float x, y, angle;
    H batter, pitcher;
    C grade;
    bool pulled;
  } cases[] = {
      {2, 2, 60, H::Right, H::Right, C::GoodContact, true},
      {0.8f, 2, 60, H::Right, H::Right, C::GoodContact, true},
      {0.8f, 2, 30, H::Right, H::Right, C::WeakContact, false},
      {3.2f, 2, 30, H::Right, H::Right, C::GoodContact, false},
      {3.2f, 2, 60, H::Right, H::Right, C::WeakContact, true},
      {3.2f, 2, 30, H::Left, H::Right, C::GoodContact, true},
      {0.8f, 2, 30, H::Left, H::Right, C::WeakContact, true},
      {2, 2, 30, H::Both, H::Left, C::GoodContact, false},
      {2, 2, 30, H::Both, H::Right, C::GoodContact, true},
      {2, 3.2f, 60, H::Right, H::Right, C::WeakPopFly, true},
      {2, 0.8f, 60, H::Right, H::Right, C::WeakGrounder, true},
      {0.8f, 3.2f, 60, H::Right, H::Right, C::FoulTip, true},
      {3.2f, 0.8f, 60, H::Right, H::Right, C::FoulTip, true},
      {1.1f, 2, 60, H::Right, H::Right, C::None, true},
      {2, 2.9f, 60, H::Right, H::Right, C::None, true},
      {2, 3.5f, 60, H::Right, H::Right, C::None, true},
      {0.5f, 2, 60, H::Right, H::Right, C::None, true},
  };
  for (const auto& c : cases) {
    const bool inPlay =
        sim.DetrmineContactType(c.x, c.y, c.angle, MakePitcher(1, 50, 50, 50, c.pitcher),
                                MakeBatter(2, 50, 50, 50, c.batter));
    EXPECT_EQ(sim.contactType, c.grade) << c.x << "," << c.y << " at " << c.angle;
    EXPECT_EQ(sim.bBallPulled, c.pulled) << c.x << "," << c.y << " at " << c.angle;
    EXPECT_EQ(inPlay, c.grade != C::FoulTip && c.grade != C::None);
  }
  sim.DetrmineContactType(2, 2, 39.9f, pitcher(), batter());
  EXPECT_TRUE(sim.bBallHitToRightSide);
  sim.DetrmineContactType(2, 2, 40, pitcher(), batter());
  EXPECT_FALSE(sim.bBallHitToRightSide);
}

// A swing that meets the ball only while the bat is 0.1003 to 0.1013 s into it: the fine step
// finds it, the coarse step of the Low tier steps over it.
class ThinSwing final : public BatBallGeometry {
 public:
  float ballTime = 0.2f;
  float ballDuration = 1.0f;
  bool caught = false;

  float BallTime() const override { return ballTime; }
  float BallDuration() const override { return ballDuration; }
  bool BallCaught() const override { return caught; }
  float BatDuration() const override { return 0.5f; }
  // The swing time is carried in the x translation, so that Collide can read it back from the
  // matrix.
  sv::Matrix4x4 BatMatrix(float swingTime) const override {
    return sv::Matrix4x4::TRS(sv::Vector3(swingTime, 0, 0), sv::Quaternion::Euler(0, 90, 0),
                              sv::Vector3(1, 1, 1));
  }
  // The angle is linear in the swing time, so the reported angle reveals the moment used.
  float BatHitAngle(float swingTime) const override { return 10 + swingTime * 100; }
  bool Collide(const sv::Matrix4x4& bat, float ballTime, float step, sv::Vector3& point,
               float& time) const override {
    const float swingTime = bat(0, 3);
    if (swingTime < 0.1003f || swingTime > 0.1013f) return false;
    point = sv::Vector3(1, 2, 3);
    // Half a step is added so that the result also shows the step width.
    time = ballTime + step / 2;
    return true;
  }
};

TEST_F(AtBatTest, BatBallCollisionStepsThroughTheSwing) {
  ThinSwing swing;
  float time = 0, angle = 0;
  sv::Vector3 point, direction;
  QualityManager::ForceQuality(Quality::Medium);
  ASSERT_TRUE(sim.CalculateBatBallCollision(swing, time, angle, point, direction));
  // The ball starts at 0.2 and the fine step of 0.001 first hits the window at 0.101; half a step
  // more makes 0.3015. The angle is then taken at swing time 0.1015, giving 20.15.
  EXPECT_NEAR(time, 0.3015f, 1e-4f);
  EXPECT_NEAR(angle, 10 + 0.1015f * 100, 1e-2f);
  EXPECT_EQ(point, sv::Vector3(1, 2, 3));
  EXPECT_EQ(direction, sv::Vector3(-1, 0, 0)) << "forward turned back by the bat's rotation";
  QualityManager::ForceQuality(Quality::Low);
  EXPECT_FALSE(sim.CalculateBatBallCollision(swing, time, angle, point, direction));
  // Worst finds the hit again, so of the three tiers tried the coarse step belongs to Low.
  QualityManager::ForceQuality(Quality::Worst);
  EXPECT_TRUE(sim.CalculateBatBallCollision(swing, time, angle, point, direction));
  swing.caught = true;
  EXPECT_FALSE(sim.CalculateBatBallCollision(swing, time, angle, point, direction));
  swing.caught = false;
  // The ball's time now equals its duration, so no flight remains to search.
  swing.ballTime = 1.0f;
  EXPECT_FALSE(sim.CalculateBatBallCollision(swing, time, angle, point, direction));
  // The forced tier is global state and would carry over into other tests.
  QualityManager::Reset();
}

}  // namespace
}  // namespace baseball::testing
