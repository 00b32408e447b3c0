/*
 * Checks who the rules offer as a relief pitcher or pinch hitter, and what changes when one is
 * brought in. The flag passed to the calls picks the first or the second candidate, and an id of 0
 * means there is none. Candidates depend on the inning or the ratings and on the lists of players
 * already used, so a change made by one call alters what the next one offers.
 */
#include <vector>

#include "tests/baseball/match/rules/RulesFixture.h"

namespace baseball::testing {
namespace {

using P = EPlayerPosition;
using H = EHandedness;

constexpr int kLong = 9201, kRp1 = 9202, kRp2 = 9203, kSetup = 9204, kCloser = 9205;

class SubstitutionsTest : public RulesTest {
 protected:
  SubstitutionsTest() {
    AddPlayers({MakePitcher(kLong, 50, 50, 50, H::Right, P::LongRelief, 30),
                MakePitcher(kRp1, 50, 50, 50, H::Right, P::MiddleRelief, 20),
                MakePitcher(kRp2, 50, 50, 50, H::Right, P::MiddleRelief, 20),
                MakePitcher(kSetup, 50, 50, 50, H::Right, P::ShortRelief, 20),
                MakePitcher(kCloser, 50, 50, 50, H::Right, P::ShortRelief, 20)});
    // The rules find relievers through these roster slots, so adding the players to the tables is
    // not enough.
    RosterData& roster = *home().RosterData;
    roster.LongRelief = kLong;
    roster.RP1 = kRp1;
    roster.RP2 = kRp2;
    roster.SetupMan = kSetup;
    roster.Closer = kCloser;
  }
  // The visitors' bench, each with the sum of its three ratings (0 for an empty slot).
  void Bench(int sub1, int sub2, int sub3) {
    RosterData& roster = *visiting().RosterData;
    int id = 8601;
    for (auto [slot, points] : {std::pair{&roster.Sub1, sub1}, std::pair{&roster.Sub2, sub2},
                                std::pair{&roster.Sub3, sub3}}) {
      // All points go into hitting, with power and speed at zero, so the sum of the three ratings
      // equals points. Calling Bench again reuses ids 8601 to 8603 and replaces their rows.
      AddPlayers({MakeBatter(id, points, 0, 0)});
      *slot = id++;
    }
  }
};

// The first choice is the closer from the ninth on, the setup man in the eighth, a middle reliever
// in the sixth and seventh, and the long reliever earlier. In the first inning, with the long and
// both middle men used, the answer is 0 although the setup man and closer are free.
TEST_F(SubstitutionsTest, ReliefCandidatesByInning) {
  const struct {
    int inning;
    std::vector<int> used;
    int first, second;
  } cases[] = {
      {9, {}, kCloser, kLong},       {12, {}, kCloser, kLong},
      {8, {}, kSetup, kLong},        {8, {kLong}, kSetup, kRp2},
      {6, {}, kRp1, kLong},          {7, {kRp1, kLong}, kRp2, 0},
      {3, {}, kLong, kRp2},          {3, {kLong}, kRp1, kRp2},
      {1, {kLong, kRp1, kRp2}, 0, 0},
  };
  for (const auto& c : cases) {
    board().Inning = c.inning;
    home().UsedPitchers = c.used;
    EXPECT_EQ(sim.GetIDForChangePitcher(true), c.first) << "inning " << c.inning;
    EXPECT_EQ(sim.GetIDForChangePitcher(false), c.second) << "inning " << c.inning;
  }
  // With no used list at all, the long reliever would be first choice in the second inning; being
  // on the mound rules him out, so RP1 follows.
  home().UsedPitchers.reset();
  home().Pitcher = kLong;  // the pitcher on the mound counts as used
  board().Inning = 2;
  EXPECT_EQ(sim.GetIDForChangePitcher(true), kRp1);
}

TEST_F(SubstitutionsTest, BringingInAReliever) {
  board().Inning = 7;
  home().pitchesNum = 88;
  home().CurrentPitcherVitality = 12;
  home().CurrentPitcherInningsPitched = 6;
  sim.ManualPutInNewPitcher(true);
  EXPECT_EQ(home().Pitcher, kRp1);
  // The outgoing pitcher is recorded, not the new one, in a list of five slots where 0 is free.
  EXPECT_EQ(home().UsedPitchers, (std::vector<int>{kPitcher, 0, 0, 0, 0}));
  EXPECT_EQ(home().pitchesNum, 0);
  EXPECT_EQ(home().CurrentPitcherVitality, app.GetVitality(kRp1));
  EXPECT_EQ(home().CurrentPitcherInningsPitched, 6) << "the team keeps its innings";
  // RP1 is now on the mound and the second choice in the seventh is still the long reliever, so
  // RP1 moves to the second slot.
  sim.ManualPutInNewPitcher(false);
  EXPECT_EQ(home().Pitcher, kLong);
  EXPECT_EQ(home().UsedPitchers, (std::vector<int>{kPitcher, kRp1, 0, 0, 0}));
}

// All five slots are taken, so the outgoing closer cannot be written down. Once the setup man has
// replaced him, nothing marks him as used and the ninth inning offers him again.
TEST_F(SubstitutionsTest, ASixthChangeForgetsTheOutgoingPitcher) {
  board().Inning = 9;
  home().UsedPitchers = std::vector<int>{1, 2, 3, 4, 5};
  home().Pitcher = kCloser;
  sim.ManualPutInNewPitcher(true);
  EXPECT_EQ(home().Pitcher, kSetup);
  EXPECT_EQ(home().UsedPitchers, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(sim.GetIDForChangePitcher(true), kCloser) << "he counts as unused again";
}

// The inning matters here: in the second, the setup man and closer are not considered, so three
// used relievers are enough to leave nobody.
TEST_F(SubstitutionsTest, NoRelieverLeftChangesNothing) {
  home().UsedPitchers = std::vector<int>{kLong, kRp1, kRp2, 0, 0};
  board().Inning = 2;
  sim.ManualPutInNewPitcher(true);
  EXPECT_EQ(home().Pitcher, kPitcher);
  EXPECT_EQ(home().UsedPitchers, (std::vector<int>{kLong, kRp1, kRp2, 0, 0}));
}

// The highest rating sum comes first and the lower slot wins a tie, so 150/150/150 gives slots 1
// and 2. With 100/150/120 and 8602 used, the order becomes 3 then 1.
TEST_F(SubstitutionsTest, PinchHitCandidates) {
  const struct {
    int sub1, sub2, sub3;
    std::vector<int> used;
    int first, second;  // 1..3 the sub slot, 0 none
  } cases[] = {
      {150, 150, 150, {}, 1, 2},  {100, 150, 120, {}, 2, 3},  {100, 150, 200, {}, 3, 2},
      {0, 0, 50, {}, 3, 0},       {0, 60, 50, {}, 2, 3},      {100, 0, 50, {}, 1, 3},
      {100, 50, 60, {}, 1, 3},    {100, 50, 40, {}, 1, 2},    {100, 150, 120, {8602}, 3, 1},
      {100, 150, 120, {8601, 8603}, 2, 0}, {50, 40, 0, {}, 1, 2},
  };
  for (const auto& c : cases) {
    Bench(c.sub1, c.sub2, c.sub3);
    visiting().UsedSubs = c.used;
    const auto slot = [](int id) { return id == 0 ? 0 : id - 8600; };
    EXPECT_EQ(slot(sim.GetIDForChangeBatter(true)), c.first)
        << c.sub1 << "/" << c.sub2 << "/" << c.sub3;
    EXPECT_EQ(slot(sim.GetIDForChangeBatter(false)), c.second)
        << c.sub1 << "/" << c.sub2 << "/" << c.sub3;
  }
}

TEST_F(SubstitutionsTest, APinchHitterTakesTheBattersPlaceForGood) {
  Bench(100, 150, 120);
  visiting().NextBatterSlot = 4;
  sim.ManualPutInPinchHitter(true);
  EXPECT_EQ((*visiting().BattingOrder)[4], 8602);
  EXPECT_EQ(visiting().UsedSubs, (std::vector<int>{8602, 0, 0}));
  EXPECT_TRUE(sim.HasSubBeenUsedYet(8602, visiting()));
  // With 8602 used, 8603 (120) is now first and 8601 (100) second, so false brings in 8601. The
  // slot has not advanced, so he replaces the pinch hitter.
  sim.ManualPutInPinchHitter(false);
  EXPECT_EQ((*visiting().BattingOrder)[4], 8601);
  EXPECT_EQ(visiting().UsedSubs, (std::vector<int>{8602, 8601, 0}));
}

// Benched players with zero points have ids but are never offered, so the order stays and no id
// enters the used list.
TEST_F(SubstitutionsTest, NoSubstituteLeftKeepsTheBatter) {
  Bench(0, 0, 0);
  sim.ManualPutInPinchHitter(true);
  EXPECT_EQ((*visiting().BattingOrder)[0], kBatter);
  EXPECT_EQ(visiting().UsedSubs, (std::vector<int>{0, 0, 0}));
}

}  // namespace
}  // namespace baseball::testing
