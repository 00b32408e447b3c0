#include <cmath>

#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/Arcade_BSKShooter.h"
#include "basketball/arcade/Arcade_BSKUIButton.h"
#include "basketball/arcade/Arcade_Player.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"
#include "tests/basketball/arcade/ArcadeFixture.h"

namespace arcade::test {
namespace {

// Game 4's stage with the hold-to-shoot kit added: its rack of four, the figure with its
// hands and the basket's point.
class HoldToShootTest : public ArcadeTest {
 protected:
  void SetUp() override {
    Play(ArcadeScene::kStaticGame);
    sv::GameObject& body = *sv::GameObject::Create("PlayerRoot");
    sv::GameObject& figure = *sv::GameObject::Create("Player");
    figure.transform()->SetParent(body.transform());
    sv::GameObject& hands = *sv::GameObject::Create("ballPoint");
    hands.transform()->SetParent(figure.transform());
    hands.transform()->SetPosition({0, 2, 1});
    sv::GameObject& hoop = *sv::GameObject::Create("hoopPoint");
    hoop.transform()->SetPosition({0, 4, 8});
    player = figure.AddComponent<Arcade_Player>();
    player->ballPoint = hands.transform();
    player->hoopPoint = hoop.transform();
    sv::GameObject& kit = *sv::GameObject::Create("Shooter");
    shooter = kit.AddComponent<Arcade_BSKShooter>();
    shooter->ballTemplate = {ArcadeCourt::kBallTemplate};
    shooter->player = player;
    shooter->throwForce = {0, 2, 3};
    t.Step();
  }
  Arcade_BSKBall& Rack(int i) const { return *shooter->balls[i]; }
  // Holds the shoot button for `seconds` of game time (the stage runs faster than real time)
  // and reads the power then.
  float HoldFor(float seconds) {
    Arcade_BSKUIButton::shootBtnDown();
    t.StepSeconds(seconds / sv::Time::timeScale());
    return shooter->power;
  }

  Arcade_BSKShooter* shooter = nullptr;
  Arcade_Player* player = nullptr;
};

TEST_F(HoldToShootTest, TheRackOfFourAndOnlyRestingBallsAreFedFirstInListOrder) {
  ASSERT_EQ(shooter->balls.size(), 4u);
  EXPECT_NEAR(Rack(0).transform()->position().x, -0.47f, 0.05f);
  EXPECT_EQ(Rack(3).gameObject()->layer(), 8);
  t.Step();
  EXPECT_FALSE(shooter->currentBall) << "no ball rests against the front wall yet";
  Rack(2).isReady = true;
  Rack(1).isReady = true;
  t.Step();
  EXPECT_EQ(shooter->currentBall.get(), &Rack(1));
  EXPECT_TRUE(Rack(1).GetComponent<sv::Rigidbody>()->isKinematic());
}

TEST_F(HoldToShootTest, ThePowerClimbsFromMinToMaxInPoseTimeAndOnWhileHeld) {
  Rack(0).isReady = true;
  t.Step();
  const float rate = (shooter->maxPower - shooter->minPower) / shooter->poseTime;
  EXPECT_NEAR(HoldFor(shooter->poseTime), shooter->maxPower, rate * t.frameTime * 1.5f);
  EXPECT_TRUE(shooter->shootStart);
  t.StepSeconds(0.18f);
  EXPECT_GT(shooter->power, shooter->maxPower) << "it goes on past the top";
  EXPECT_NEAR(player->shootForce.z, shooter->power * 3, 0.02f);
  EXPECT_TRUE(t.StepUntil([this] { return !shooter->shootStart; }, 1)) << "the release ends it";
  EXPECT_FALSE(Rack(0).GetComponent<sv::Rigidbody>()->isKinematic());
  EXPECT_FALSE(Rack(0).isReady);
  EXPECT_EQ(Rack(0).transform()->parent(), nullptr);
  EXPECT_EQ(stage().shootCount, 0) << "the figure's throw is not counted";
  EXPECT_FALSE(stage().timeStop) << "nor does it start the clock";
}

TEST_F(HoldToShootTest, AClickEndsTheChargeButLeavingTheButtonDoesNot) {
  Rack(0).isReady = true;
  t.Step();
  HoldFor(0.1f);
  Arcade_BSKUIButton::shootBtnCancel();
  t.StepSeconds(0.1f);
  const float afterExit = shooter->power;
  EXPECT_GT(afterExit, shooter->minPower + 0.3f) << "still charging after the finger left";
  Arcade_BSKUIButton::shootBtnUp();
  t.StepSeconds(0.1f);
  EXPECT_NEAR(shooter->power, afterExit, 0.1f) << "a click stops the climb";
}

TEST_F(HoldToShootTest, APressWhileTheFigureShootsIsIgnoredAndOnlyShootCounts) {
  Rack(0).isReady = true;
  Rack(1).isReady = true;
  t.Step();
  HoldFor(Arcade_Player::kAimSeconds + Arcade_Player::kFireSeconds + 0.1f);
  ASSERT_TRUE(player->isShoot());
  t.Step();
  ASSERT_EQ(shooter->currentBall.get(), &Rack(1));
  Arcade_BSKUIButton::shootBtnDown();
  EXPECT_FALSE(shooter->shootStart) << "the figure is still in its throw";
  ASSERT_TRUE(t.StepUntil([this] { return !player->isShoot(); }, 1));
  EXPECT_TRUE(sv::Debug::Contains("shoot over"));
  shooter->shoot();
  EXPECT_EQ(stage().shootCount, 1);
}

}  // namespace
}  // namespace arcade::test
