#include <gtest/gtest.h>

#include <set>

#include "basketball/suite/data/GlobalData.h"
#include "basketball/suite/modes/CSMatchCore.h"
#include "basketball/suite/scenes/SuiteGlobal.h"
#include "platform/prefs/Prefs.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

class Bracket : public ::testing::Test {
 protected:
  CSMatchCore& Begin() {
    t.LoadScene("Menu", [](sv::Scene&) { CSMatchCore::Add(SuiteGlobal::Ensure()); });
    t.Step(2);
    EXPECT_TRUE(CSMatchCore::share);
    return *CSMatchCore::share;
  }
  // The user's pairing of the stage now decided: won 2-0 or lost 0-2.
  static void Decide(CSMatchCore& core, bool won) {
    CSMatchGroup* mine = core.MyselfGroup();
    ASSERT_NE(mine, nullptr);
    const bool first = mine->player1 == core.Player();
    mine->score1 = first == won ? 2 : 0;
    mine->score2 = first == won ? 0 : 2;
  }

  sv::test::TestApp t;
};

// The draw: four full quarter-final pairings holding all eight entrants once, the user among
// them, and the user promoted into play.
TEST_F(Bracket, DrawPlacesEveryEntrantOnce) {
  for (int run = 0; run < 20; ++run) {
    CSMatchCore& core = Begin();
    EXPECT_EQ(core.Status(), CSStatus::QUARTERFINAL);
    EXPECT_TRUE(core.MatchSuccess());
    EXPECT_TRUE(core.Promoted());
    ASSERT_EQ(core.QuarterfinalGroups().size(), 4u);
    std::set<const PlayerInfo*> seen;
    for (const CSMatchGroup& group : core.QuarterfinalGroups()) {
      ASSERT_TRUE(group.player1 && group.player2);
      seen.insert(group.player1.get());
      seen.insert(group.player2.get());
      EXPECT_EQ(group.score1, 0);
      EXPECT_EQ(group.score2, 0);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_TRUE(seen.count(core.Player().get()));
    ASSERT_TRUE(core.Competitor());
    EXPECT_NE(core.Competitor(), core.Player());
  }
}

// Entrants with the same id and name are still told apart: the pairing draw ends, and only the
// user's own record counts as the user.
TEST_F(Bracket, TwinRecordsAreDifferentEntrants) {
  CSMatchCore::Groups groups;
  const Entrant a = std::make_shared<const PlayerInfo>(PlayerInfo{"3000", "Player500", 100});
  const Entrant b = std::make_shared<const PlayerInfo>(*a);
  CSMatchCore::AddPlayerToGroup(a, groups);
  EXPECT_FALSE(CSMatchCore::IsPlayerInGroup(b, groups));
  CSMatchCore::AddPlayerToGroup(b, groups);
  CSMatchCore::AddPlayerToGroup(a, groups);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].player2, b);
  EXPECT_EQ(groups[1].player1, a);
  EXPECT_FALSE(groups[1].player2);
}

TEST_F(Bracket, SimulatedPairingsEndWithOneSideAtTwo) {
  for (int run = 0; run < 50; ++run) {
    CSMatchGroup group;
    CSMatchCore::DoAI(group);
    EXPECT_EQ(std::max(group.score1, group.score2), 2);
    EXPECT_LE(std::min(group.score1, group.score2), 1);
  }
}

// Winning every match: the other pairings are simulated before each of the user's, the winners
// go on in bracket order, and the final won ends the championship as a success.
TEST_F(Bracket, WinningEveryRoundTakesTheTitle) {
  CSMatchCore& core = Begin();
  core.DoAI();
  for (const CSMatchGroup& group : core.QuarterfinalGroups()) {
    EXPECT_EQ(group.Decided(), !group.Holds(core.Player()));
  }
  Decide(core, true);
  core.DoGroup();
  EXPECT_EQ(core.Status(), CSStatus::SEMIFINAL);
  EXPECT_TRUE(core.Promoted());
  ASSERT_EQ(core.SemifinalGroups().size(), 2u);
  const auto& q = core.QuarterfinalGroups();
  EXPECT_EQ(core.SemifinalGroups()[0].player1, q[0].Winner());
  EXPECT_EQ(core.SemifinalGroups()[0].player2, q[1].Winner());
  EXPECT_EQ(core.SemifinalGroups()[1].player1, q[2].Winner());
  EXPECT_EQ(core.SemifinalGroups()[1].player2, q[3].Winner());
  core.DoAI();
  Decide(core, true);
  core.DoGroup();
  EXPECT_EQ(core.Status(), CSStatus::FINAL);
  ASSERT_EQ(core.FinalGroups().size(), 1u);
  EXPECT_TRUE(core.FinalGroups()[0].Holds(core.Player()));
  core.DoAI();
  EXPECT_FALSE(core.FinalGroups()[0].Decided());
  Decide(core, true);
  core.DoGroup();
  EXPECT_EQ(core.Status(), CSStatus::END);
  EXPECT_FALSE(core.Promoted());
  EXPECT_TRUE(core.ChallengeSuccess());
  EXPECT_EQ(core.MyselfGroup(), nullptr);
  EXPECT_FALSE(core.Competitor());
  EXPECT_TRUE(core.TakeReward());
  EXPECT_FALSE(core.TakeReward());
  core.DoGroup();
  EXPECT_EQ(core.Status(), CSStatus::END);
}

// Out in the quarter-final: the bracket reaches the semi-finals without the user, and nothing
// more is simulated. A lost final is an end without the title.
TEST_F(Bracket, LosingStopsTheUsersRun) {
  CSMatchCore& core = Begin();
  core.DoAI();
  Decide(core, false);
  core.DoGroup();
  EXPECT_EQ(core.Status(), CSStatus::SEMIFINAL);
  EXPECT_FALSE(core.Promoted());
  EXPECT_EQ(core.MyselfGroup(), nullptr);
  EXPECT_FALSE(core.Competitor());
  EXPECT_FALSE(core.TakeReward());

  CSMatchCore& again = Begin();
  for (int stage = 0; stage < 2; ++stage) {
    again.DoAI();
    Decide(again, true);
    again.DoGroup();
  }
  Decide(again, false);
  again.DoGroup();
  EXPECT_EQ(again.Status(), CSStatus::END);
  EXPECT_FALSE(again.ChallengeSuccess());
}

// The user enters under the stored name; a new championship replaces a running one, and a
// removed one is gone at once.
TEST_F(Bracket, AddAndRemoveOnTheGlobalObject) {
  sv::Prefs::SetString("User_Name", "Ann");
  CSMatchCore& first = Begin();
  EXPECT_EQ(first.Player()->name, "Ann");
  EXPECT_EQ(first.Player()->id, "1111");
  GlobalData& data = *GlobalData::share;
  CSMatchCore::Add(data);
  t.Step(2);
  ASSERT_TRUE(CSMatchCore::share);
  EXPECT_NE(CSMatchCore::share.get(), &first);
  EXPECT_EQ(data.gameObject()->GetComponents<CSMatchCore>().size(), 1u);
  CSMatchCore::Remove();
  EXPECT_FALSE(CSMatchCore::share);
  t.Step();
  EXPECT_EQ(data.gameObject()->GetComponent<CSMatchCore>(), nullptr);
  CSMatchCore::Remove();
}

}  // namespace
}  // namespace suite
