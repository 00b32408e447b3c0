/*
 * Drops one ball through a bare column under real physics and records what its two static events
 * announce. Drop puts the same ball back each time without clearing its flags, so what an earlier
 * fall left behind, such as a ring touch or a first floor contact, carries over into the next. The
 * tests depend on that: the order of the drops is part of each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/Arcade_BSKBall.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestApp.h"

namespace arcade::test {
namespace {

// A ball of the arcade's template dropped down a column: a slab tagged "ring" off to one
// side, the net's two triggers, and a floor far below.
class BallRules : public ::testing::Test {
 protected:
  BallRules() {
    Arcade_BSKBall::OnBallIn.Subscribe(this, [this](int points) { baskets.push_back(points); });
    Arcade_BSKBall::OnFail.Subscribe(this, [this] { ++fails; });
    t.LoadScene("column", [this](sv::Scene&) {
      // The slab covers x from 2.5 to 3.5, so a drop at 3 hits it and one at 0 goes past it. The
      // net's zones lie one above the other at x = 0, and a falling ball meets trigger1 first.
      Solid("RingSlab", {3, 5, 0}, {1, 0.2f, 1}, "ring");
      Zone("trigger1", {0, 4.7f, 0}, {0.6f, 0.14f, 0.6f});
      Zone("trigger2", {0, 4.2f, 0}, {0.36f, 0.2f, 0.36f});
      Solid("Floor", {0, 0, 0}, {20, 0.2f, 20}, "floor");
      // The template must be registered before a ball can be made from it by name.
      ArcadeCourt::RegisterBallTemplate();
      ball = sv::Templates::Instantiate(ArcadeCourt::kBallTemplate)->GetComponent<Arcade_BSKBall>();
    });
  }
  ~BallRules() override {
    // The events are static and the handlers hold this fixture, so they must not outlive it.
    Arcade_BSKBall::OnBallIn.Unsubscribe(this);
    Arcade_BSKBall::OnFail.Unsubscribe(this);
  }

  static void Solid(const char* name, sv::Vector3 at, sv::Vector3 size, const char* tag) {
    sv::GameObject& box = *sv::GameObject::Create(name);
    box.SetTag(tag);
    box.transform()->SetPosition(at);
    box.AddComponent<sv::BoxCollider>()->SetSize(size);
  }
  static void Zone(const char* name, sv::Vector3 at, sv::Vector3 size) {
    sv::GameObject& zone = *sv::GameObject::Create(name);
    zone.transform()->SetPosition(at);
    auto& box = *zone.AddComponent<sv::BoxCollider>();
    box.SetSize(size);
    box.SetIsTrigger(true);
  }
  // Drops the ball from above `x` and lets it settle on the floor.
  void Drop(float x) {
    auto& body = *ball->GetComponent<sv::Rigidbody>();
    // Without this, the speed left from the previous drop would carry into the next one.
    body.SetVelocity({});
    ball->transform()->SetPosition({x, 6, 0});
    t.StepSeconds(1.6f);
  }

  sv::test::TestApp t;
  Arcade_BSKBall* ball = nullptr;
  std::vector<int> baskets;
  int fails = 0;
};

TEST_F(BallRules, ADropThroughTheNetScoresThreeWhenCleanAndTwoAfterARingTouch) {
  Drop(0);
  EXPECT_EQ(baskets, std::vector<int>{3}) << "scored on leaving the lower trigger";
  // This fall touches the slab but misses the net, so it adds no basket. It only takes away the
  // clean state, which makes the next basket worth 2.
  Drop(3);
  EXPECT_FALSE(ball->clear) << "the ring slab was touched";
  Drop(0);
  EXPECT_EQ(baskets, (std::vector<int>{3, 2}));
  EXPECT_TRUE(ball->clear) << "a basket makes the ball clean again";
  Drop(0);
  EXPECT_EQ(baskets, (std::vector<int>{3, 2, 3}));
}

TEST_F(BallRules, TheFloorTwiceFailsTheBallOnceAndItCanBePickedAgain) {
  ball->shoot();
  EXPECT_TRUE(ball->IsShooting());
  // At x = -3 the ball meets neither net nor slab, only the floor.
  Drop(-3);
  EXPECT_FALSE(ball->IsShooting()) << "a floor touch ends the flight";
  EXPECT_TRUE(ball->floored);
  EXPECT_EQ(fails, 0);
  Drop(-3);
  EXPECT_TRUE(ball->failed);
  // The second drop failed the ball, and this third one must not count as another fail.
  Drop(-3);
  EXPECT_EQ(fails, 1);
}

TEST_F(BallRules, OnlyAnEntryFromAboveScores) {
  // Up through the net: the lower trigger first, so leaving it scores nothing.
  ball->transform()->SetPosition({0, 3.6f, 0});
  ball->GetComponent<sv::Rigidbody>()->SetVelocity({0, 6, 0});
  // Kept short, because falling back down through the net would be an entry from above.
  t.StepSeconds(0.4f);
  EXPECT_TRUE(baskets.empty());
}

}  // namespace
}  // namespace arcade::test
