/*
 * Checks how a batted ball becomes a result, by scripting the random draws the simulation takes
 * and comparing sim.hitResult with the expected outcome. Contact type, pull, angle, hit chance and
 * style are set on the simulation first, since its rules read them from there. Many cases also
 * check how many draws were used, because the order and number of draws are part of the behaviour
 * and one extra draw shifts the meaning of those after it. The Strikeout style serves as a short
 * cut to the out rules, skipping the hit-chance draws. Bunts, infield-hit eligibility, captions
 * and result classes are tested apart.
 */
#include <vector>

#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {
namespace {

using R = EHitResult;
using C = BaseballSim::EContactType;
using Style = BaseballSim::EAtBatExpectedStyle;

// One contact and the exact draws it should consume. The name becomes part of the test name, so it
// may hold only letters, digits and underscores.
struct ContactCase {
  const char* name;
  C contact;
  bool pulled;
  // Below 40 counts as a ball to the right side. The angle also limits errors: they are possible
  // at 5 and at 85, but not at 4.9 or 85.1.
  float angle;
  // Listed in the order they are taken. The first decides hit or out. On a hit with good contact
  // the third picks home run, double or single; on an out the second picks grounder or fly, with
  // 0.5 on the ground and 0.6 in the air, and the third opens the error check when it is low
  // enough, as 0.19 is.
  std::vector<float> draws;
  R expected;
};

// The user bats, no out, a runner on first (so the bases-empty and runner-placement rules stay
// out), nine career innings; the contact would be a hit half the time before the pull factor.
class ContactTest : public RulesTest, public ::testing::WithParamInterface<ContactCase> {
 protected:
  // Sets up one contact, runs it and returns the result. It does not look at c.expected, so
  // callers that compare for themselves pass R::None there.
  R Determine(const ContactCase& c, int innings = 9, float chance = 0.5f) {
    sim.atBatExpectedStyle = Style::Normal;
    sim.fCurrentHitChanceIfContact = chance;
    sim.contactType = c.contact;
    // DetermineHitResult gets only the angle, so pull and side must be set by hand to agree with
    // it.
    sim.bBallPulled = c.pulled;
    sim.bBallHitToRightSide = c.angle < 40;
    // Appends to the current script. A second call in the same test therefore needs a fresh
    // ScriptedDraws first, or the count below includes the earlier draws.
    for (float draw : c.draws) draws.Add({draw});
    sim.DetermineHitResult(pitcher(), batter(), c.angle, innings);
    // Catches a rule that skips a draw or takes one too many even when the result happens to
    // match.
    EXPECT_EQ(draws.used(), static_cast<int>(c.draws.size())) << c.name;
    return sim.hitResult;
  }
};

TEST_P(ContactTest, DrawsThroughTheHitAndOutRules) {
  const ContactCase& c = GetParam();
  Bases(8002, -1, -1);
  // PulledDoubleAtTheHomeRunEdge, for example: 0.1 is a hit, and the third draw 0.2475 equals 0.11
  // x 2.25, which is no longer a home run but lies inside the double band that runs up to 0.2475 +
  // 0.36 = 0.6075. PulledSingle draws 0.61, just past that band. For the drive to the right side
  // the two bands and the bonus end at about 0.018 + 0.06 + 0.042 = 0.120, so 0.06 is a double and
  // 0.121 a single.
  EXPECT_EQ(Determine(c), c.expected);
}

// With power 50 against stuff 50: double 0.18 and home run 0.11 before the pull factor (x2 and
// x2.25 when pulled, x1/3 and x1/6 otherwise); a drive to the right side adds 0.042.
INSTANTIATE_TEST_SUITE_P(
    Contacts, ContactTest,
    ::testing::Values(
        ContactCase{"PulledHomeRun", C::GoodContact, true, 60, {0.39f, 0.9f, 0.2f, 0.5f},
                    R::HomeRun},
        ContactCase{"PulledDoubleAtTheHomeRunEdge", C::GoodContact, true, 60,
                    {0.1f, 0.9f, 0.2475f, 0.5f}, R::Double},
        ContactCase{"PulledSingle", C::GoodContact, true, 60, {0.1f, 0.9f, 0.61f, 0.89f},
                    R::Single},
        ContactCase{"DriveToTheRightSideIsADouble", C::GoodContact, false, 30,
                    {0.1f, 0.99f, 0.06f, 0.5f}, R::Double},
        ContactCase{"PastTheDrive", C::GoodContact, false, 30, {0.1f, 0.99f, 0.121f, 0.7f},
                    R::Single},
        ContactCase{"WeakContactHasNoExtraBases", C::WeakContact, false, 60,
                    {0.24f, 0.0f, 0.0f}, R::Single},
        ContactCase{"HitChanceEdgeIsAnOut", C::GoodContact, false, 60,
                    {0.6f, 0.5f, 0.5f, 0.3f, 0.5f}, R::GroundOutPossibleDP},
        ContactCase{"SlowBatterTurnsTheForceIntoADoublePlay", C::GoodContact, false, 60,
                    {0.7f, 0.5f, 0.5f, 0.5f, 0.1f}, R::GroundOutPossibleDP},
        ContactCase{"ForceAtSecond", C::GoodContact, false, 60, {0.7f, 0.5f, 0.5f, 0.5f, 0.35f},
                    R::GroundOutPossibleFieldersChoice},
        ContactCase{"RightSideGrounderAdvancesRunners", C::GoodContact, false, 30,
                    {0.7f, 0.5f, 0.5f, 0.25f, 0.9f}, R::GroundOutRunnersAdvance},
        ContactCase{"FlyToTheWarningTrack", C::GoodContact, false, 60, {0.7f, 0.6f, 0.5f, 0.1f},
                    R::FlyOutRunnerOnThirdTags},
        ContactCase{"PulledLineout", C::GoodContact, true, 60, {0.7f, 0.6f, 0.5f, 0.15f},
                    R::Lineout},
        ContactCase{"NotPulledPopout", C::GoodContact, false, 60, {0.7f, 0.6f, 0.5f, 0.51f},
                    R::Popout},
        ContactCase{"WeakPopFlyStaysInTheAir", C::WeakPopFly, false, 60,
                    {0.9f, 0.0f, 0.5f, 0.9f}, R::Popout},
        ContactCase{"WeakGrounderStaysOnTheGround", C::WeakGrounder, false, 60,
                    {0.9f, 0.99f, 0.5f, 0.0f}, R::GroundOutRunnersAdvance},
        ContactCase{"ErrorOnAGrounder", C::GoodContact, false, 60, {0.7f, 0.5f, 0.19f, 0.0223f},
                    R::ErrorOneBaseOnGrounderField},
        ContactCase{"NoErrorAtTheLimit", C::GoodContact, false, 60,
                    {0.7f, 0.5f, 0.19f, 0.0224f, 0.21f}, R::GroundOutPossibleDP},
        ContactCase{"ErrorAtFiveDegrees", C::GoodContact, false, 5, {0.7f, 0.5f, 0.1f, 0.0f},
                    R::ErrorOneBaseOnGrounderField},
        ContactCase{"NoErrorDownTheLine", C::GoodContact, false, 4.9f,
                    {0.7f, 0.5f, 0.1f, 0.0f, 0.3f}, R::GroundOutPossibleFieldersChoice},
        ContactCase{"ErrorAtEightyFive", C::GoodContact, false, 85, {0.7f, 0.9f, 0.1f, 0.0f},
                    R::ErrorOneBaseOnFlyBall},
        ContactCase{"NoErrorPastEightyFive", C::GoodContact, false, 85.1f,
                    {0.7f, 0.9f, 0.1f, 0.0f, 0.66f}, R::FlyOutRunnerOnThirdTags}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, HitChanceGrowsForNewUsersWithTheBasesEmpty) {
  // Not pulled, bases empty, under 3 innings: 0.5 x 1.2 x 2.5 = 1.5, so even 1.0 is a hit; two
  // more draws for the bases-empty check.
  const ContactCase contact{"", C::GoodContact, false, 60, {1.0f, 0.9f, 0.9f, 0.1f, 0.5f, 0.5f},
                            R::Single};
  // The innings argument is what brings in the x2.5; the default of 9 is past that stage.
  EXPECT_EQ(Determine(contact, 2), R::Single);
}

TEST_F(ContactTest, WhileTheUserPitchesTheCountAndTimingCountAndTheChanceIsCapped) {
  driver.style = EGameStyle::ThrowBall;
  Bases(8002, -1, -1);
  sim.fThrowOffset = 0.5f;  // on time: the timing term is -0.2
  // Weak contact 0.5 x 0.5 - 0.2, and 3 balls add 0.1.
  board().Balls = 3;
  // The limit is 0.25 - 0.2 + 0.1 = 0.15, so 0.149 is a hit and the 0.15 below is an out. With
  // weak contact the later zeros buy no extra bases.
  EXPECT_EQ(Determine({"", C::WeakGrounder, false, 60, {0.149f, 0.0f, 0.0f}, R::None}), R::Single);
  draws = ScriptedDraws();
  EXPECT_EQ(Determine({"", C::WeakGrounder, false, 60, {0.15f, 0.0f, 0.5f, 0.0f}, R::None}),
            R::GroundOutRunnersAdvance);
  // Two strikes take 0.05 instead: nothing is a hit.
  board().Balls = 0;
  board().Strikes = 2;
  draws = ScriptedDraws();
  // 0.25 - 0.2 - 0.05 leaves nothing, and even the lowest draw is not below zero.
  EXPECT_EQ(Determine({"", C::WeakGrounder, false, 60, {0.0f, 0.0f, 0.5f, 0.0f}, R::None}),
            R::GroundOutRunnersAdvance);
  // Early timing adds 0.2: 0.9 x 1.2 + 0.2 is capped at 0.95.
  board().Strikes = 0;
  sim.fThrowOffset = 0.0f;
  draws = ScriptedDraws();
  // The sum would be 1.28. A draw of exactly 0.95 is an out only because of the cap.
  EXPECT_EQ(Determine({"", C::GoodContact, false, 60, {0.95f, 0.9f, 0.9f, 0.6f}, R::None}, 9, 0.9f),
            R::FlyOut);
}

TEST_F(ContactTest, WhileTheUserBatsTheChanceIsNotCapped) {
  Bases(8002, -1, -1);
  // 0.9 x 1.2 beats any draw.
  const ContactCase contact{"", C::GoodContact, false, 60, {1.0f, 0.99f, 0.99f, 0.5f}, R::Single};
  // 1.08 is kept as it is here, so a draw of 1.0 is still a hit; the cap belongs to the games
  // where the user pitches.
  EXPECT_EQ(Determine(contact, 9, 0.9f), R::Single);
}

TEST_F(ContactTest, StrikeoutStyleMakesEveryContactAnOut) {
  // With a runner on first the bases-empty check takes no draws, so the counts below belong to the
  // out rules alone.
  Bases(8002, -1, -1);
  // Good contact takes one draw that picks the kind of out: a lineout under 0.06, then a fly, a
  // force, and at 0.8 a slow grounder. The two weak contacts are fixed outs and take none.
  const struct {
    C contact;
    std::vector<float> draws;
    R expected;
  } cases[] = {
      {C::GoodContact, {0.059f}, R::Lineout},
      {C::GoodContact, {0.06f}, R::FlyOutRunnerOnThirdTags},
      {C::GoodContact, {0.5f}, R::GroundOutPossibleFieldersChoice},
      {C::GoodContact, {0.8f}, R::GroundOutRunnersAdvance},
      {C::WeakGrounder, {}, R::GroundOutRunnersAdvance},
      {C::WeakContact, {}, R::Popout},
  };
  for (const auto& c : cases) {
    draws = ScriptedDraws();
    for (float draw : c.draws) draws.Add({draw});
    sim.atBatExpectedStyle = Style::Strikeout;
    sim.contactType = c.contact;
    sim.DetermineHitResult(pitcher(), batter(), 60, 9);
    EXPECT_EQ(sim.hitResult, c.expected);
    EXPECT_EQ(draws.used(), static_cast<int>(c.draws.size()));
  }
}

TEST_F(ContactTest, PowerBandsCapTheHomeRunBase) {
  // Against no stuff, a pulled good contact with r1 = 0.1: power 25 keeps a home-run base of 50
  // (0.11 x 2.25), power 35 is capped at 0 (0.01 x 2.25, a double), power 45 keeps 95.
  Bases(8002, -1, -1);
  const PlayerData soft = MakePitcher(9001, 50, 50, 0);
  // More power does not always mean more home runs: 35 does worse than 25 because each band has
  // its own cap.
  for (const auto& [power, expected] :
       {std::pair{25, R::HomeRun}, std::pair{35, R::Double}, std::pair{45, R::HomeRun}}) {
    // The third draw decides. 0.1 lies under 0.2475 for power 25, but over 0.0225 for power 35,
    // where it falls into the double band.
    draws = ScriptedDraws{0.1f, 0.9f, 0.1f, 0.5f};
    sim.atBatExpectedStyle = Style::Normal;
    sim.fCurrentHitChanceIfContact = 0.5f;
    sim.contactType = C::GoodContact;
    sim.bBallPulled = true;
    sim.bBallHitToRightSide = false;
    sim.DetermineHitResult(soft, MakeBatter(8100, 50, power, 50), 60, 9);
    EXPECT_EQ(sim.hitResult, expected) << power;
    EXPECT_EQ(draws.left(), 0u);
  }
}

// Nobody is on base here, so two further draws follow the ones for the contact itself. Only the
// later of the two is compared with 0.8, and the earlier one must still be consumed.
TEST_F(ContactTest, BasesEmptyAdjustmentUsesTheSecondOfTwoDraws) {
  AddPlayers({MakeBatter(8200, 85, 50, 50)});
  const PlayerData strong = MakeBatter(8200, 85, 50, 50);
  sim.atBatExpectedStyle = Style::Strikeout;
  sim.contactType = C::WeakContact;  // a Popout
  // Weak contact in this style draws nothing itself, so both values go to the bases-empty check.
  draws = ScriptedDraws{0.1f, 0.7f};
  sim.DetermineHitResult(pitcher(), strong, 60, 9);
  EXPECT_EQ(sim.hitResult, R::Popout) << "harder contact needs a good contact";
  sim.contactType = C::GoodContact;
  draws = ScriptedDraws{0.07f, 0.9f, 0.79f};  // a fly out; then 0.9 is ignored, 0.79 < 0.8
  sim.DetermineHitResult(pitcher(), strong, 60, 9);
  EXPECT_EQ(sim.hitResult, R::FlyOutRunnerOnThirdTags);
  // A slow grounder: turned into a double-play ball when the second draw is under 0.8, kept
  // when only the first is.
  draws = ScriptedDraws{0.9f, 0.95f, 0.79f};
  sim.DetermineHitResult(pitcher(), strong, 60, 9);
  EXPECT_EQ(sim.hitResult, R::GroundOutPossibleDP);
  EXPECT_EQ(draws.left(), 0u);
  // The last two values swap places: now the ignored draw is the low one, and the grounder stays
  // as it was.
  draws = ScriptedDraws{0.9f, 0.79f, 0.95f};
  sim.DetermineHitResult(pitcher(), strong, 60, 9);
  EXPECT_EQ(sim.hitResult, R::GroundOutRunnersAdvance);
  EXPECT_EQ(draws.left(), 0u);
}

// Each case starts from the same force at second, then lets the infield alignment or the runners
// change it. A straightaway infield leaves it to the bases and the angle, and some of those cases
// need no further draw.
TEST_F(ContactTest, InfieldAlignmentAndRunnerRules) {
  const struct {
    const char* name;
    DefenseType infield;
    int first, second, third;
    float angle;
    // With the infield in, the first extra draw picks a single at 0.33 but keeps the out at 0.32.
    // The second then chooses the kind of out, where a runner on third opens the play at home.
    std::vector<float> draws;  // after the strikeout-style draw 0.5 (a force at second)
    R expected;
  } cases[] = {
      {"infield in: a single two times in three", DefenseType::InfieldIn, 8002, -1, -1, 60,
       {0.33f}, R::Single},
      {"infield in: slow grounder then a popout", DefenseType::InfieldIn, 8002, -1, -1, 60,
       {0.32f, 0.7f}, R::Popout},
      {"infield in: lead runner out at home", DefenseType::InfieldIn, 8002, -1, 8004, 60,
       {0.32f, 0.6f}, R::InfieldInGrounderLeadRunnerOut},
      {"infield in: lineout", DefenseType::InfieldIn, 8002, -1, -1, 60, {0.32f, 0.39f},
       R::Lineout},
      {"runner on second, grounder to the right", DefenseType::Straightaway, -1, 8003, -1, 44,
       {}, R::GroundOutRunnersAdvance},
      {"runner on second, grounder to the left", DefenseType::Straightaway, -1, 8003, -1, 45,
       {}, R::GroundOutPossibleFieldersChoice},
      {"runner on third, up the middle", DefenseType::Straightaway, -1, -1, 8004, 45, {0.014f},
       R::InfieldInGrounderLeadRunnerOut},
      {"runner on third, up the middle, no luck", DefenseType::Straightaway, -1, -1, 8004, 45,
       {0.015f}, R::GroundOutRunnersAdvance},
      {"runner on third, pulled hard", DefenseType::Straightaway, -1, -1, 8004, 75, {},
       R::GroundOutPossibleFieldersChoice},
      {"second and third", DefenseType::Straightaway, -1, 8003, 8004, 30, {},
       R::GroundOutRunnersAdvance},
  };
  for (const auto& c : cases) {
    Bases(c.first, c.second, c.third);
    // Set for every case, because the field keeps the previous alignment.
    field.infield = c.infield;
    draws = ScriptedDraws{0.5f};
    for (float draw : c.draws) draws.Add({draw});
    sim.atBatExpectedStyle = Style::Strikeout;
    sim.contactType = C::GoodContact;
    // With the infield in and runners on first and third, 0.5 gives the force, 0.32 keeps it an
    // out, and 0.6 gets the lead runner at home. For a runner on second alone, only the angle
    // counts: 44 moves him up and 45 gives the force.
    sim.DetermineHitResult(pitcher(), batter(), c.angle, 9);
    EXPECT_EQ(sim.hitResult, c.expected) << c.name;
    EXPECT_EQ(draws.left(), 0u) << c.name;
  }
}

TEST_F(ContactTest, OutfieldInTakesAwayTheSacrificeFly) {
  Bases(8002, -1, 8004);
  // The outfield uses the same enum as the infield, so InfieldIn here means that the outfielders
  // play in. The result is then the plain FlyOut and not the one on which the runner on third
  // tags.
  field.outfield = DefenseType::InfieldIn;
  draws = ScriptedDraws{0.3f};
  sim.atBatExpectedStyle = Style::Strikeout;
  sim.contactType = C::GoodContact;
  sim.DetermineHitResult(pitcher(), batter(), 60, 9);
  EXPECT_EQ(sim.hitResult, R::FlyOut);
}

TEST_F(ContactTest, HitAndRunTurnsTheSingleIntoAGrounderAndCallsOffTheSteal) {
  Bases(8002, -1, -1);
  driver.stealing = true;
  // The same draws as PulledSingle, so the change of result comes from the steal alone.
  EXPECT_EQ(Determine({"", C::GoodContact, true, 60, {0.1f, 0.9f, 0.61f, 0.89f}, R::None}),
            R::GroundOutRunnersAdvance);
  // The rule also has side effects: the steal flag is cleared, the hit-and-run flag is set and the
  // field is told to stop exactly once.
  EXPECT_FALSE(driver.stealing);
  EXPECT_TRUE(driver.hitAndRun);
  EXPECT_EQ(field.stopCalls, 1);
}

TEST_F(ContactTest, TutorialScriptsTheContactWithoutDrawing) {
  app.isTutorials = true;
  const struct {
    EGameStyle style;
    int pitches;
    R expected;
  } cases[] = {{EGameStyle::HitBall, 1, R::Double},
               {EGameStyle::HitBall, 2, R::FlyOut},
               {EGameStyle::HitBall, 3, R::None},
               {EGameStyle::ThrowBall, 7, R::FlyOut}};
  for (const auto& c : cases) {
    driver.style = c.style;
    home().pitchesNum = c.pitches;
    // Clears the previous case's fly out, so the None expected on the third pitch is not mistaken
    // for a leftover.
    sim.Reset();
    sim.DetermineHitResult(pitcher(), batter(), 60, 9);
    EXPECT_EQ(sim.hitResult, c.expected);
  }
  // The script would shift for every later pitch if the tutorial took even one draw.
  EXPECT_EQ(draws.used(), 0);
}

TEST_F(ContactTest, ABuntGoesToTheBuntRule) {
  // The bunting flag sends the contact to the bunt rule before any hit-chance draw: the single
  // draw, 0.29, is already the foul check.
  driver.bunting = true;
  draws = ScriptedDraws{0.29f};
  sim.contactType = C::GoodContact;
  sim.DetermineHitResult(pitcher(), batter(), 60, 9);
  EXPECT_EQ(sim.hitResult, R::FoulBunt);
  EXPECT_EQ(draws.used(), 1);
}

TEST_F(ContactTest, BuntRule) {
  const struct {
    const char* name;
    // Speed and power together make the bunter's rating. Speed helps and power hurts, so 90/10 is
    // the good bunter here and 5/90 the poor one.
    int speed, power;
    C contact;
    DefenseType infield;
    // Up to three draws: a low first one is a foul, a high second one a popout, a low third one a
    // single. For the average bunter these turn at 0.3 and 0.7, and even 0.0 on the third is only
    // a sacrifice; the fast bunter beats it out below 0.2. With the infield in, the second draw of
    // 0.0 still ends in a popout and no third is taken. A pop fly takes none.
    std::vector<float> draws;
    R expected;
  } cases[] = {
      {"average bunter fouls", 50, 50, C::GoodContact, DefenseType::Straightaway, {0.29f},
       R::FoulBunt},
      {"average bunter pops up", 50, 50, C::GoodContact, DefenseType::Straightaway,
       {0.3f, 0.7f}, R::BuntPopout},
      {"average bunter sacrifices", 50, 50, C::GoodContact, DefenseType::Straightaway,
       {0.3f, 0.69f, 0.0f}, R::SacrificeBuntRunnersAdvance},
      {"fast bunter beats it out", 90, 10, C::GoodContact, DefenseType::Straightaway,
       {0.03f, 0.939f, 0.199f}, R::SingleOnBunt},
      {"fast bunter is thrown out", 90, 10, C::GoodContact, DefenseType::Straightaway,
       {0.03f, 0.5f, 0.2f}, R::SacrificeBuntRunnersAdvance},
      {"slow slugger rates 10", 5, 90, C::GoodContact, DefenseType::Straightaway,
       {0.71f, 0.099f, 0.0f}, R::SacrificeBuntRunnersAdvance},
      {"slow slugger fouls", 5, 90, C::GoodContact, DefenseType::Straightaway, {0.699f},
       R::FoulBunt},
      {"infield in stops every bunt", 90, 10, C::GoodContact, DefenseType::InfieldIn,
       {0.5f, 0.0f}, R::BuntPopout},
      {"a pop fly is a popout", 90, 10, C::WeakPopFly, DefenseType::Straightaway, {},
       R::BuntPopout},
  };
  for (const auto& c : cases) {
    draws = ScriptedDraws();
    for (float draw : c.draws) draws.Add({draw});
    field.infield = c.infield;
    sim.contactType = c.contact;
    // MakeBatter takes power before speed, the reverse of the order in the table.
    sim.DetermineBuntResult(pitcher(), MakeBatter(8300, 50, c.power, c.speed), true);
    EXPECT_EQ(sim.hitResult, c.expected) << c.name;
    EXPECT_EQ(draws.left(), 0u) << c.name;
  }
}

TEST_F(ContactTest, InfieldHitEligibility) {
  const PlayerData lefty = MakeBatter(1, 50, 50, 60, EHandedness::Left);
  const PlayerData righty = MakeBatter(2, 50, 50, 60);
  const PlayerData fast = MakeBatter(3, 50, 50, 71);
  const PlayerData slow = MakeBatter(4, 50, 50, 50);
  const PlayerData lefthander = MakePitcher(5, 50, 50, 50, EHandedness::Left);
  // The angle must be above 60: 60.5 passes and 60 does not, and 89 is too far round even for a
  // fast batter.
  EXPECT_TRUE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(pitcher(), fast, 60.5f));
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(pitcher(), fast, 60));
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(pitcher(), fast, 89));
  // At speed 60 the pairing of hands matters. Left against left and right against right pass at 70
  // degrees, while a right-handed batter against the left-hander does not.
  EXPECT_TRUE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(lefthander, lefty, 70));
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(lefthander, righty, 70));
  EXPECT_TRUE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(pitcher(), righty, 70));
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(pitcher(), slow, 70));
  // A runner on second rules out the infield hit even for the fast batter. The bases are emptied
  // again before the checks for the hole.
  Bases(-1, 8003, -1);
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHit(pitcher(), fast, 70));
  Bases(-1, -1, -1);
  // The hole asks less speed at a wider angle: 50 is enough at 62.5, but at 58 even 60 fails and
  // 71 passes. Speed 30 fails at 70 too.
  EXPECT_TRUE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(slow, 62.5f));
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(slow, 58));
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(righty, 58));
  EXPECT_TRUE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(fast, 58));
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(
      MakeBatter(6, 50, 50, 30), 70));
  // At double-play depth a batter of speed 60 gets no hit through the hole.
  field.infield = DefenseType::DoublePlayDepth;
  EXPECT_FALSE(sim.IsCurrentHitAngleAndBatterEligibleForAnInfieldHitInHole(righty, 70));
}

TEST_F(ContactTest, GoodContactSingleFamilyWithoutRunners) {
  // A fast batter with the bases empty: past the single draw, an infield hit, or one in the hole.
  const PlayerData fast = MakeBatter(8001, 50, 50, 75);
  const struct {
    std::vector<float> draws;
    R expected;
  } cases[] = {{{0.1f, 0.99f, 0.9f, 0.75f, 0.39f, 0.5f, 0.5f}, R::InfieldSingle},
               {{0.1f, 0.99f, 0.9f, 0.75f, 0.4f, 0.5f, 0.5f}, R::InfieldSingleInHole}};
  for (const auto& c : cases) {
    draws = ScriptedDraws();
    // The third draw is past the extra bases and the fourth past the plain single. The fifth then
    // splits the infield hits, with 0.39 giving InfieldSingle and 0.4 the one in the hole, and the
    // last two feed the bases-empty check.
    for (float draw : c.draws) draws.Add({draw});
    sim.atBatExpectedStyle = Style::Normal;
    sim.fCurrentHitChanceIfContact = 0.5f;
    sim.contactType = C::GoodContact;
    // Not pulled, with an angle of 70 and speed 75, so the batter qualifies for both kinds of
    // infield hit.
    sim.bBallPulled = false;
    sim.bBallHitToRightSide = false;
    sim.DetermineHitResult(pitcher(), fast, 70, 9);
    EXPECT_EQ(sim.hitResult, c.expected);
    EXPECT_EQ(draws.left(), 0u);
  }
}

TEST_F(ContactTest, Captions) {
  using Info = BaseballSim::ESpecialPostPlayInfoToShow;
  const struct {
    R result;
    // Supplies the later part of the caption. The same result reads differently without it:
    // FlyOutRunnerOnThirdTags is a sacrifice fly when a run scores and a plain "Fly Out"
    // otherwise.
    Info info;
    // Picks the first word for steals, wild pitches and passed balls: "Ball!" at 0 strikes and
    // "Strike!" once there is one. The pick-off caption has neither.
    int strikes;
    const char* text;
  } cases[] = {
      {R::HomeRun, Info::GrandSlam, 0, "Home Run!\nGrand Slam!"},
      {R::FlyOutRunnerOnThirdTags, Info::OneRunScoresOnSacFly, 0,
       "Sacrifice Fly!\n1 Run Scores!"},
      {R::FlyOutRunnerOnThirdTags, Info::None, 0, "Fly Out"},
      {R::GroundOutPossibleDP, Info::DoublePlayButRunComesHome, 0,
       "Grounder...\nDouble Play!\n1 Run Scores"},
      {R::GroundOutPossibleDP, Info::None, 0, "Ground Out"},
      {R::GroundOutPossibleFieldersChoice, Info::FieldersChoiceOutAtSecond, 0,
       "Grounder...\nOut at 2nd on\nFielder's Choice"},
      {R::Single, Info::BasesLoaded, 0, "Single!\nBases Loaded"},
      {R::ErrorOneBaseOnFlyBall, Info::None, 0, "Error! Safe at First!"},
      {R::Walk, Info::None, 0, "Ball 4! It's a Walk!"},
      {R::SafeOnSteal, Info::SafeOnSteal, 0, "Ball! Runner is SAFE!\nStolen Base!"},
      {R::OutOnSteal, Info::OutOnSteal, 1, "Strike! Runner is OUT!\nCaught Stealing!"},
      {R::OutOnPickoff, Info::OutOnSteal, 0, "Runner is OUT! Picked Off!\nCaught Stealing!"},
      {R::WildPitch, Info::AllRunnersAdvance, 2, "Strike! Wild Pitch!\nRunners Advance"},
      {R::PassedBall, Info::None, 0, "Ball! Passed Ball!"},
      {R::InfieldInGrounderLeadRunnerOut, Info::None, 0, "Infield In Gounder"},
      {R::SingleOnBunt, Info::None, 0, "Single! Great Bunt!"},
      {R::FoulBunt, Info::None, 0, "Foul Ball!"},
      {R::InfieldSingleInHole, Info::None, 0, "Infield Hit!"},
      {R::SacrificeBuntRunnersAdvance, Info::OneRunScores, 0, "Sacrifice Bunt\n1 Run Scores!"},
      {R::HitByPitch, Info::None, 0, "Hit By Pitch!"},
      {R::None, Info::None, 0, ""},
  };
  for (const auto& c : cases) {
    sim.hitResult = c.result;
    sim.specialPostPlayInfoToShow = c.info;
    board().Strikes = c.strikes;
    // Compares the whole text, line breaks included, so any change of wording must be made in the
    // table as well.
    EXPECT_EQ(sim.DetermineHitResultStringToShow(), c.text);
  }
}

TEST_F(ContactTest, OutcomeClasses) {
  // Good here means more than a base hit: fly outs and an error on a fly ball belong to it too.
  const R good[] = {R::HomeRun, R::Double, R::Single, R::FlyOutRunnerOnThirdTags, R::FlyOut,
                    R::ErrorOneBaseOnFlyBall, R::InfieldSingle, R::InfieldSingleInHole};
  for (R result : good) {
    sim.hitResult = result;
    EXPECT_TRUE(sim.IsGoodHitResult());
    EXPECT_FALSE(sim.IsHitResult());
  }
  // IsHitResult is true when nothing was put in play, as with None and the two fouls, and false
  // for a home run or a single. A caller must not read it as "the batter got a hit".
  for (R result : {R::None, R::Foul, R::FoulBunt}) {
    sim.hitResult = result;
    EXPECT_FALSE(sim.IsGoodHitResult());
    EXPECT_TRUE(sim.IsHitResult());
  }
  // A popout belongs to neither class, so the two answers are not opposites.
  sim.hitResult = R::Popout;
  EXPECT_FALSE(sim.IsGoodHitResult());
  EXPECT_FALSE(sim.IsHitResult());
}

}  // namespace
}  // namespace baseball::testing
