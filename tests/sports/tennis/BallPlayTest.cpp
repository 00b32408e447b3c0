#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/Prefs.h"
#include "sports/tennis/CourtLayout.h"
#include "sports/tennis/PowerupBallSpawner.h"
#include "sports/tennis/TennisTemplates.h"
#include "tests/sports/tennis/CourtFixture.h"

namespace tennis::test {
namespace {

// Balls dropped straight down on the court, as a shot that comes down there would.
TEST_F(CourtTest, ThePlayersBallComingDownJudgesTheLine) {
  struct Case {
    float z;
    bool playerHit;
    int won, lost;
  };
  const Case cases[] = {
      {2.0f, true, 1, 0},    // in the opponent's court: the player wins
      {4.5f, true, 0, 1},    // beyond the far baseline: out
      {-2.0f, false, 0, 1},  // the opponent's ball comes down on the player's side
      {4.5f, false, 0, 0},   // an opponent's ball beyond the far baseline is not out
  };
  for (const Case& c : cases) {
    Enter(5);
    manager().playerServeOnly = true;
    opponent().transform()->SetPosition({-3, 0, CourtLayout::kOpponentZ});
    Throw({2.8f, 1.2f, c.z}, {0, -1, 0}, c.playerHit);
    t.StepSeconds(0.6f);
    EXPECT_EQ(manager().playerPoints, c.won) << c.z;
    EXPECT_EQ(manager().opponentPoints, c.lost) << c.z;
  }
}

TEST_F(CourtTest, TheNetTakesThePointFromItsLastHitter) {
  for (const bool playerHit : {true, false}) {
    Enter(5);
    // Just short of the net on the hitter's side (the opponent reaches over its whole half).
    Throw({1, 0.6f, playerHit ? -0.6f : 0.15f}, {0, 2, playerHit ? 6.0f : -6.0f}, playerHit);
    t.StepSeconds(0.4f);
    EXPECT_EQ(manager().playerPoints, playerHit ? 0 : 1);
    EXPECT_EQ(manager().opponentPoints, playerHit ? 1 : 0);
  }
}

// A ball flying into the opponent's volume 1.3 to its side comes back; 1.31 away flies on.
TEST_F(CourtTest, TheOpponentReturnsWhatItReaches) {
  for (const auto& [side, returned] : {std::pair{1.3f, true}, std::pair{1.31f, false}}) {
    Enter(5);
    manager().playerServeOnly = true;
    opponent().speed = 0;
    TennisBall& shot = Throw({side, 1.2f, 0.5f}, {0, 0, 4}, true);
    t.StepSeconds(0.25f);
    EXPECT_EQ(!shot.playerHit, returned) << side;
    EXPECT_EQ(shot.rb->velocity().z < 0, returned) << side;
  }
}

TEST_F(CourtTest, AFireBallIsNotReturnedAndWinsWhereItLands) {
  Enter(5);
  manager().playerServeOnly = true;
  TennisBall& shot = Throw({0, 1.2f, 0.4f}, {0, 0, 3}, true);
  t.Step();
  player().ComboDone(&shot);
  EXPECT_TRUE(shot.fiery());
  t.StepSeconds(2);
  EXPECT_EQ(manager().playerPoints, 1);
  EXPECT_EQ(manager().opponentPoints, 0);
  EXPECT_NE(sv::GameObject::Find(std::string(TennisTemplates::kCrater) + "(Clone)"), nullptr);
}

TEST_F(CourtTest, APowerUpSetsOnlyThePlayersBallOnFire) {
  for (const bool playerHit : {true, false}) {
    Enter(5);
    manager().playerServeOnly = true;
    manager().powerups->chance = 1;
    manager().powerups->RandomSpawn();
    sv::GameObject* power = manager().powerups->ball.get();
    ASSERT_NE(power, nullptr);
    const sv::Vector3 at = power->transform()->position();
    TennisBall& shot = Throw(at - sv::Vector3{0, 0, 0.8f}, {0, 0, 4}, playerHit);
    shot.rb->SetUseGravity(false);
    t.StepSeconds(0.3f);
    EXPECT_EQ(shot.fiery(), playerHit);
    EXPECT_EQ(manager().powerups->ball.get() == nullptr, playerHit) << "used up";
  }
}

}  // namespace
}  // namespace tennis::test
