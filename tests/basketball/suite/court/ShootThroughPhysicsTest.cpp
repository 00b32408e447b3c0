#include <gtest/gtest.h>

#include <optional>

#include "basketball/suite/court/BallCore.h"
#include "basketball/suite/court/BasketBall_ShootAI.h"
#include "basketball/suite/court/HoopCore.h"
#include "basketball/suite/court/SuiteCourt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestApp.h"

namespace suite {
namespace {

// The court with one computer shooter at the hoop's origin, aiming without error.
class ShootThroughPhysics : public ::testing::Test {
 protected:
  ShootThroughPhysics() {
    t.LoadScene("Court", [this](sv::Scene&) {
      const SuiteCourt::Hoop hoop = SuiteCourt::Build();
      sv::GameObject& go = *sv::GameObject::Create("Competitor");
      go.transform()->SetPosition(hoop.hoop->PlayerPosition());
      shooter = go.AddComponent<BasketBall_ShootAI>();
      shooter->_ballTemplate = SuiteCourt::kBallTemplate;
      shooter->_ringTrans = hoop.ring;
      shooter->_shootOffset = 0;
      // A wide ledge of the hoop's frame, away from the hoop, for balls to come to rest on.
      sv::GameObject& ledge = *sv::GameObject::Create("PlayZone");
      ledge.transform()->SetPosition({6, 0.5f, 6});
      ledge.AddComponent<sv::BoxCollider>()->SetSize({2, 0.2f, 2});
    });
    shooter->Init();
    ShootBase::EventOnGoal.Subscribe(this, [this](GoalType type, ShootBase*) { goal = type; });
    ShootBase::EventOnFail.Subscribe(this, [this](ShootBase*) { missed = true; });
  }
  ~ShootThroughPhysics() override {
    ShootBase::EventOnGoal.Unsubscribe(this);
    ShootBase::EventOnFail.Unsubscribe(this);
  }

  // Places the shooter, starts the game and waits for the shot to be decided.
  void Shoot(float angle, float z) {
    goal.reset();
    missed = false;
    shooter->ResetPos(angle, z, PositionDirection::CENTER);
    shooter->OnGameStart(true);
    t.StepUntil([this] { return goal.has_value() || missed; }, 6);
  }

  sv::test::TestApp t;
  BasketBall_ShootAI* shooter = nullptr;
  std::optional<GoalType> goal;
  bool missed = false;
};

TEST_F(ShootThroughPhysics, ExactArcsDropThroughTheRingFromAroundTheHoop) {
  struct Placement {
    float angle, z;
  };
  for (Placement p : {Placement{0, 2}, Placement{-70, 3.5f}, Placement{45, 5}, Placement{69, 6.8f},
                      Placement{-20, 7.17f}}) {
    Shoot(p.angle, p.z);
    ASSERT_TRUE(goal.has_value()) << p.angle << "/" << p.z << (missed ? " missed" : " undecided");
    EXPECT_EQ(*goal, GoalType::CLEAR) << p.angle << "/" << p.z;
    shooter->OnGameStart(false);
  }
}

// The arc is computed from the gravity set at launch time.
TEST_F(ShootThroughPhysics, ArcFollowsTheGravityOfTheMoment) {
  const sv::Vector3 before = sv::Physics::gravity();
  sv::Physics::SetGravity({0, -5, 0});
  Shoot(10, 4.5f);
  sv::Physics::SetGravity(before);
  ASSERT_TRUE(goal.has_value());
}

// A shot ball stays out while it bounces and fades, so the next shot takes a new ball; once a
// ball has faded it is reused instead of a new one.
TEST_F(ShootThroughPhysics, PoolGrowsOnlyWhileEarlierBallsAreOut) {
  Shoot(0, 3);
  ASSERT_TRUE(goal.has_value());
  shooter->OnGameStart(false);
  EXPECT_EQ(shooter->_balls.size(), 2u);
  sv::GameObject* first = shooter->_balls[0].get();
  EXPECT_NE(shooter->_currentBall->gameObject(), first);
  t.StepUntil([first] { return !first->activeSelf(); }, 8);
  ASSERT_FALSE(first->activeSelf());
  Shoot(0, 3);
  shooter->OnGameStart(false);
  EXPECT_EQ(shooter->_balls.size(), 2u);
  EXPECT_EQ(shooter->_currentBall->gameObject(), first);
}

// A ball that comes to rest on the frame ends a shot in flight as a miss; a ball resting there
// with no shot in flight is left alone.
TEST_F(ShootThroughPhysics, RestingOnTheFrameIsAMissOnlyInFlight) {
  for (bool inFlight : {false, true}) {
    missed = false;
    shooter->ResetPos(0, 3, PositionDirection::CENTER);
    sv::Rigidbody& body = *shooter->_ballBody;
    shooter->_currentBall->transform()->SetPosition({6, 0.75f, 6});
    body.SetIsKinematic(false);
    if (inFlight) shooter->ShootReset();
    t.StepSeconds(1.5f);
    EXPECT_EQ(missed, inFlight) << inFlight;
    EXPECT_FALSE(shooter->BallIsShooting());
    EXPECT_FALSE(goal.has_value());
  }
}

// A ball wedged between the back of the rim and the board, touching no "PlayZone", comes to
// rest up there: its shot still ends as a miss, and the ball fades from the hoop.
TEST_F(ShootThroughPhysics, ABallAtRestOnTheBackOfTheRimIsAMiss) {
  shooter->ResetPos(0, 3, PositionDirection::CENTER);
  const float ringY = SuiteCourt::kRingHeight;
  const float boardFace = SuiteCourt::kRingRadius + 0.16f - 0.025f;
  sv::Transform& ball = *shooter->_currentBall->transform();
  ball.SetPosition({0.03f, ringY + 0.16f, boardFace - SuiteCourt::kBallRadius - 0.002f});
  shooter->_ballBody->SetIsKinematic(false);
  shooter->ShootReset();
  t.StepSeconds(0.8f);
  ASSERT_GT(ball.position().y, ringY) << "the ball fell off the rim";
  EXPECT_FALSE(missed) << "decided before it came to rest";
  t.StepSeconds(1.5f);
  EXPECT_GT(ball.position().y, ringY) << "the ball fell off the rim";
  EXPECT_TRUE(missed);
  EXPECT_FALSE(shooter->BallIsShooting());
  EXPECT_FALSE(goal.has_value());
  t.StepSeconds(2.5f);
  EXPECT_FALSE(ball.gameObject()->activeSelf()) << "the ball stays on the hoop";
}

}  // namespace
}  // namespace suite
