/*
 * Pins down the chances behind the simulation's yes/no decisions and its steal, pick-off and
 * extra-base outcomes by feeding it chosen random draws. A test sets the count, bases, ratings and
 * the user's role through the shared fixture, then asks the same question with a draw just under a
 * limit and one on or just over it, so a shifted limit flips an answer. Answers does this and also
 * checks that the question took its one draw. Several rules that must refuse without drawing are
 * asked on a fresh script whose used() count is checked at the end.
 */
#include <vector>

#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {
namespace {

using R = EHitResult;
using H = EHandedness;
using Style = BaseballSim::EAtBatExpectedStyle;

// Adds four runners who differ in speed, the last rating given to MakeBatter, so a steal test
// picks its chance by choosing who stands on a base.
class DecisionsTest : public RulesTest {
 protected:
  DecisionsTest() {
    AddPlayers({MakeBatter(kFast, 50, 50, 90), MakeBatter(kSlow, 50, 50, 10),
                MakeBatter(kForty, 50, 50, 40), MakeBatter(kQuick, 50, 50, 61)});
    sim.fThrowOffset = 0.5f;  // on time: the timing curve gives -0.2
  }
  // Asks the question once per draw and collects the answers.
  template <class Question>
  std::vector<bool> Answers(std::initializer_list<float> values, Question question) {
    std::vector<bool> answers;
    for (float value : values) {
      // A new script per value gives each question one unspent draw. After the loop used() still
      // counts the last one, so tests that check used() load another script first.
      draws = ScriptedDraws{value};
      answers.push_back(question());
      // A rule that answers without drawing fails here, which is why such refusals are checked
      // directly with EXPECT_FALSE.
      EXPECT_EQ(draws.left(), 0u);
    }
    return answers;
  }
  using Flags = std::vector<bool>;

  static constexpr int kFast = 8501, kSlow = 8502, kForty = 8503, kQuick = 8504;
};

TEST_F(DecisionsTest, ComputerSwingsAtStrikesByCountAndRatings) {
  driver.style = EGameStyle::ThrowBall;
  // (50 - 50 - 50 - 57 + 50 + 50) / 3 truncates to -2: 1.0 - 0.02 - 0.2 = 0.78 on a 0-0 strike.
  PlayerData pitcher = MakePitcher(1, 50, 50, 50);
  pitcher.PowerRating = 57;
  // Captures by reference, so the next call sees every later change to the board or field.
  const auto swing = [&] { return sim.ShouldSwingInThrow(pitcher, batter()); };
  EXPECT_EQ(Answers({0.779f, 0.781f}, swing), (Flags{true, false}));
  board().Strikes = 2;  // 0.9: 0.68
  EXPECT_EQ(Answers({0.679f, 0.681f}, swing), (Flags{true, false}));
  field.strikeError = true;  // +0.1
  EXPECT_EQ(Answers({0.779f, 0.781f}, swing), (Flags{true, false}));
  field.strikeError = false;
  // 1.05 - 0.02 - 0.2 = 0.83; the strike error is off again, so only the count moves the limit.
  board().Balls = 3;  // 3-2: 1.05
  EXPECT_EQ(Answers({0.829f, 0.831f}, swing), (Flags{true, false}));
  // 1.2 - 0.22 = 0.98 would let a draw of 0.95 swing; the cap turns exactly that draw into a take.
  board().Strikes = 1;  // 3-1: 1.2, capped at 0.95
  EXPECT_EQ(Answers({0.949f, 0.95f}, swing), (Flags{true, false}));
}

// Outside the zone the draw is read the other way round: the chance is that of not swinging, so a
// low draw holds the bat back and a draw equal to the limit swings.
TEST_F(DecisionsTest, ComputerLaysOffBallsUnlessTheDrawBeatsTheNotSwingChance) {
  driver.style = EGameStyle::ThrowBall;
  field.strike = false;
  const auto swing = [&] { return sim.ShouldSwingInThrow(pitcher(), batter()); };
  EXPECT_EQ(Answers({0.799f, 0.8f}, swing), (Flags{false, true}));  // 1.0 - 0.2
  board().Balls = 3;
  board().Strikes = 2;  // 0.9 - 0.2, and a repeated pitch is easier to leave alone
  field.repeat = 0.1f;
  EXPECT_EQ(Answers({0.799f, 0.8f}, swing), (Flags{false, true}));
  board().Balls = 0;  // 1.1 - 0.2 + 0.1, capped
  EXPECT_EQ(Answers({0.949f, 0.95f}, swing), (Flags{false, true}));
}

TEST_F(DecisionsTest, ComputerBunts) {
  driver.style = EGameStyle::ThrowBall;
  const auto bunt = [&] { return sim.ShouldBuntingInThorw(pitcher(), batter()); };
  EXPECT_FALSE(bunt()) << "nobody on";
  Bases(8002, 8003, -1);
  EXPECT_FALSE(bunt()) << "first and second";
  Bases(8002, -1, -1);
  EXPECT_EQ(Answers({0.149f, 0.15f}, bunt), (Flags{true, false}));
  // A first rating of 51 lifts the chance to 0.2 from the 0.15 that batter() gets.
  const PlayerData hitter = MakeBatter(2, 51, 50, 50);
  EXPECT_EQ(Answers({0.199f, 0.2f}, [&] { return sim.ShouldBuntingInThorw(pitcher(), hitter); }),
            (Flags{true, false}));
  // Each refusal below stands alone, with the previous condition undone first: two strikes, two
  // outs, then a pitch that is no strike. The final count shows that none of them drew.
  draws = ScriptedDraws();
  board().Strikes = 2;
  EXPECT_FALSE(bunt());
  board().Strikes = 0;
  board().Outs = 2;
  EXPECT_FALSE(bunt());
  board().Outs = 0;
  field.strike = false;
  EXPECT_FALSE(bunt());
  EXPECT_EQ(draws.used(), 0);
}

TEST_F(DecisionsTest, ComputerContact) {
  driver.style = EGameStyle::ThrowBall;
  const auto contact = [&] { return sim.ShouldDidHitInThrow(pitcher(), batter()); };
  EXPECT_EQ(Answers({0.799f, 0.8f}, contact), (Flags{true, false}));
  board().Balls = 3;  // 1.1 - 0.2
  EXPECT_EQ(Answers({0.899f, 0.901f}, contact), (Flags{true, false}));
  board().Strikes = 2;  // 0.9 - 0.2
  EXPECT_EQ(Answers({0.699f, 0.7f}, contact), (Flags{true, false}));
  // In the tutorial the pitch count decides instead of the draw: a miss at 2, contact at 3.
  app.isTutorials = true;
  draws = ScriptedDraws();
  home().pitchesNum = 2;
  EXPECT_FALSE(contact());
  home().pitchesNum = 3;
  EXPECT_TRUE(contact());
  EXPECT_EQ(draws.used(), 0);
}

TEST_F(DecisionsTest, ComputerRunnerStealsOnTheFirstPitch) {
  const auto steal = [&] { return sim.ShouldStealInThrow(); };
  // Speed 61 steals below 0.4 and speed 40 below 0.2. A ball in the count or a runner already on
  // second then stops the attempt.
  Bases(kQuick, -1, -1);
  EXPECT_EQ(Answers({0.399f, 0.4f}, steal), (Flags{true, false}));
  Bases(kForty, -1, -1);
  EXPECT_EQ(Answers({0.199f, 0.2f}, steal), (Flags{true, false}));
  board().Balls = 1;
  EXPECT_FALSE(steal());
  board().Balls = 0;
  Bases(kForty, 8003, -1);
  EXPECT_FALSE(steal());
}

TEST_F(DecisionsTest, WildPitchesAndPassedBalls) {
  Bases(8002, -1, -1);
  const auto wild = [&](int control) {
    // control is copied because the inner lambda outlives the call to wild; a reference to the
    // parameter would dangle.
    return [this, control] {
      return sim.ShouldThePitcherThrowAWildPitch(MakePitcher(1, 50, control, 50));
    };
  };
  // 0.0 is the lowest draw there is, so a refusal here means a chance of zero, although the draw
  // is still taken.
  EXPECT_EQ(Answers({0.0f}, wild(100)), (Flags{false})) << "control 100 never";
  EXPECT_EQ(Answers({0.0449f, 0.045f}, wild(5)), (Flags{true, false}));
  // Control 5 and 10 share one limit, so ratings under 10 gain nothing more. The tested values fit
  // 0.0005 per point below 100: 90 points give 0.045 and 50 give 0.025.
  EXPECT_EQ(Answers({0.0449f, 0.045f}, wild(10)), (Flags{true, false}));
  EXPECT_EQ(Answers({0.0249f, 0.025f}, wild(50)), (Flags{true, false}));
  const auto passed = [&] { return sim.ShouldTheCatcherAllowAPassedBall(); };
  EXPECT_EQ(Answers({0.0049f, 0.005f}, passed), (Flags{true, false}));
  draws = ScriptedDraws();
  for (int base : {0, 3}) {
    // Base 0 means empty bases and base 3 means runners on first and third; both rules must refuse
    // either way without drawing.
    Bases(base == 0 ? -1 : 8002, -1, base == 3 ? 8004 : -1);
    EXPECT_FALSE(wild(5)());
    EXPECT_FALSE(passed());
  }
  Bases(-1, 8003, -1);
  board().Strikes = 1;
  EXPECT_FALSE(wild(5)());
  board().Strikes = 0;
  driver.style = EGameStyle::ThrowBall;
  EXPECT_FALSE(wild(5)());
  EXPECT_FALSE(passed());
  EXPECT_EQ(draws.used(), 0);
}

TEST_F(DecisionsTest, HitByPitch) {
  sim.atBatExpectedStyle = Style::Walk;
  const auto hit = [&](int control) {
    return [this, control] {
      return sim.ShouldBatterBeHitByAPitch(MakePitcher(1, 50, control, 50), batter(), false);
    };
  };
  EXPECT_EQ(Answers({0.0869f, 0.0871f}, hit(10)), (Flags{true, false}));
  EXPECT_EQ(Answers({0.0549f, 0.0551f}, hit(50)), (Flags{true, false}));
  // The chance does not simply fall as control rises: 0.087 at 10, 0.055 at 50, but 0.155 at 100.
  EXPECT_EQ(Answers({0.1549f, 0.1551f}, hit(100)), (Flags{true, false}));
  draws = ScriptedDraws();
  sim.atBatExpectedStyle = Style::Normal;
  EXPECT_FALSE(hit(50)());
  // With the last argument true the Walk style is no longer required: the style is still Normal,
  // and 0.05 hits the batter.
  EXPECT_EQ(Answers({0.05f}, [&] {
              return sim.ShouldBatterBeHitByAPitch(MakePitcher(1, 50, 50, 50), batter(), true);
            }),
            (Flags{true}));
  // While the user pitches, only a pitch aimed at the batter can hit him.
  driver.style = EGameStyle::ThrowBall;
  draws = ScriptedDraws();
  EXPECT_FALSE(hit(50)());
  field.hitByPitch = true;
  // An aimed pitch hits at 0.6, far above the 0.055 that control 50 had while the user batted.
  EXPECT_EQ(Answers({0.599f, 0.6f}, hit(50)), (Flags{true, false}));
}

TEST_F(DecisionsTest, OffersToTheUser) {
  // The offer rule takes no arguments, so the test changes the pitcher by adding him and pointing
  // home().Pitcher at his id. His stuff of 80 beats the batter's hitting of 50.
  AddPlayers({MakePitcher(9301, 50, 50, 80)});
  home().Pitcher = 9301;
  EXPECT_FALSE(sim.ShouldUserGetChoiceForBunt()) << "nobody on";
  Bases(8002, -1, -1);
  EXPECT_TRUE(sim.ShouldUserGetChoiceForBunt());
  field.hasPitcher = false;
  EXPECT_FALSE(sim.ShouldUserGetChoiceForBunt());
  field.hasPitcher = true;
  Bases(8002, 8003, -1);
  EXPECT_FALSE(sim.ShouldUserGetChoiceForBunt());
  home().Pitcher = kPitcher;  // stuff 50 against hitting 50: no reason to bunt
  Bases(-1, 8003, -1);
  EXPECT_FALSE(sim.ShouldUserGetChoiceForBunt());

  const auto steal = [&] { return sim.ShouldUserGetChoiceForSteal(); };
  Bases(8002, -1, -1);
  EXPECT_EQ(Answers({0.799f, 0.8f}, steal), (Flags{true, false})) << "right-handed pitcher";
  AddPlayers({MakePitcher(9302, 50, 50, 50, H::Left)});
  home().Pitcher = 9302;
  EXPECT_EQ(Answers({0.199f, 0.2f}, steal), (Flags{true, false})) << "left-handed pitcher";
  Bases(-1, 8003, -1);
  EXPECT_EQ(Answers({0.599f, 0.6f}, steal), (Flags{true, false})) << "third is open";
  // 0.9 misses the left-hander's 0.2 for second. Had the rule gone on to draw for third, 0.5 would
  // fall under 0.6 and show up as an offer.
  draws = ScriptedDraws{0.9f, 0.5f};
  Bases(8002, -1, 8004);
  EXPECT_FALSE(steal()) << "one draw for second; third is taken";
  board().Strikes = 2;
  EXPECT_FALSE(steal());
  EXPECT_EQ(draws.used(), 1);
}

TEST_F(DecisionsTest, ExtraBaseOffer) {
  // The bases are those after the play. A double needs a runner on third, a single with runners on
  // first and second needs an angle below 60, and a fly out counts only while the inning is alive,
  // so 2 outs pass and 3 do not.
  const struct {
    R result;
    int first, second, third, outs;
    float angle;
    bool offered;
  } cases[] = {
      {R::Double, -1, 8001, 8002, 0, 50, true}, {R::Double, -1, 8001, -1, 0, 50, false},
      {R::Single, 8001, -1, 8002, 0, 50, true}, {R::Single, 8001, 8002, -1, 0, 59, true},
      {R::Single, 8001, 8002, -1, 0, 60, false}, {R::FlyOut, -1, -1, 8002, 2, 50, true},
      {R::FlyOut, -1, -1, 8002, 3, 50, false},  {R::Lineout, -1, -1, 8002, 1, 50, false},
  };
  for (const auto& c : cases) {
    sim.hitResult = c.result;
    Bases(c.first, c.second, c.third);
    board().Outs = c.outs;
    sim.fFinalHitAngleUsed = c.angle;
    EXPECT_EQ(sim.ShouldUserGetChoiceForExtraBase(false), c.offered)
        << static_cast<int>(c.result) << " angle " << c.angle;
  }
  driver.style = EGameStyle::ThrowBall;
  sim.hitResult = R::Double;
  Bases(-1, 8001, 8002);
  EXPECT_FALSE(sim.ShouldUserGetChoiceForExtraBase(true));
}

TEST_F(DecisionsTest, StealOutcome) {
  const auto outcome = [&] {
    // The call returns nothing; its verdict is read from sim.hitResult.
    sim.DetermineIfRunnerStealsSafely();
    return sim.hitResult == R::SafeOnSteal;
  };
  Bases(kFast, -1, -1);
  EXPECT_EQ(Answers({0.899f, 0.9f}, outcome), (Flags{true, false})) << "speed 90 to second";
  Bases(-1, kSlow, -1);
  EXPECT_EQ(Answers({0.0f}, outcome), (Flags{false})) << "speed 10 to third never makes it";
  Bases(kForty, kFast, -1);  // second is taken: the runner on second goes
  // Speed 90 makes third at 0.55, against 0.9 for second.
  EXPECT_EQ(Answers({0.549f, 0.55f}, outcome), (Flags{true, false}));
  Bases(kFast, -1, -1);
  home().RosterData->CatcherArm = 2;    // 0.9 - 2 x 0.04
  visiting().RosterData->BaseCoach = 3;  // + 3 x min(0.018, 0.03)
  // 0.9 - 0.08 + 0.054 = 0.874: the fielding side's arm lowers the chance and the batting side's
  // coach raises it.
  EXPECT_EQ(Answers({0.8739f, 0.8741f}, outcome), (Flags{true, false}));
}

TEST_F(DecisionsTest, PickOffOutcome) {
  AddPlayers({MakePitcher(9303, 60, 60, 60)});
  home().Pitcher = 9303;
  const auto out = [&] {
    sim.DetermineIfRunnerPickOffSafely();
    return sim.hitResult == R::OutOnPickoff;
  };
  AddPlayers({MakeBatter(8505, 50, 50, 39)});
  // Three ratings of 60 less three times speed 40. A margin of 60 still gets the low chance of
  // 0.05, while speed 39 makes it 63 and the chance 0.15.
  Bases(kForty, -1, -1);  // 180 - 120 = 60
  EXPECT_EQ(Answers({0.049f, 0.05f}, out), (Flags{true, false}));
  Bases(8505, -1, -1);  // 63
  EXPECT_EQ(Answers({0.149f, 0.15f}, out), (Flags{true, false}));
}

TEST_F(DecisionsTest, ExtraBaseOutcomeByTheBallsDistance) {
  const struct {
    sv::Vector3 ball;
    bool runnerOnThird;
    float chance;
  } cases[] = {
      {{30, 0, 0}, true, 0.95f + 0.75f * 0.05f},
      {{0, 0, 54}, false, 0.95f + 0.75f * 0.05f},
      {{45, 0, 0}, true, 0.95f + 0.5f * 0.05f},
      {{55, 0, 0}, true, 0.95f + 0.33f * 0.05f},
      {{70, 0, 0}, true, 0.95f},
      {{85, 0, 0}, true, 0.95f - 0.25f * 0.05f},
  };
  for (const auto& c : cases) {
    Bases(-1, 8003, c.runnerOnThird ? 8004 : -1);
    // The limits are computed in floats, so the draws stay 0.0001 to either side instead of
    // landing on them. For x = 30 the limit is 0.95 + 0.0375 = 0.9875.
    for (const auto& [offset, safe] : {std::pair{-1e-4f, true}, std::pair{1e-4f, false}}) {
      draws = ScriptedDraws{c.chance + offset};
      // The previous call overwrote hitResult with its verdict, so the single has to be put back;
      // the rule must save it before replacing it.
      sim.hitResult = R::Single;
      sim.DetermineIfRunnerMakesExtraBaseSafely(90, &c.ball);
      EXPECT_EQ(sim.hitResult, safe ? R::SafeGoingForExtraBase : R::OutGoingForExtraBase)
          << c.ball.x << "," << c.ball.z;
      EXPECT_EQ(sim.hitResultBeforeRunnerMostRecentlyTriedForExtraBase, R::Single);
    }
  }
  draws = ScriptedDraws{0.5f};
  sim.hitResult = R::Double;
  // Without a ball position the distance term drops out. The limit is 0.5 and a draw of exactly
  // 0.5 is out.
  sim.DetermineIfRunnerMakesExtraBaseSafely(40, nullptr);  // 0.95 - 0.45
  EXPECT_EQ(sim.hitResult, R::OutGoingForExtraBase);
  EXPECT_EQ(sim.hitResultBeforeRunnerMostRecentlyTriedForExtraBase, R::Double);
}

}  // namespace
}  // namespace baseball::testing
