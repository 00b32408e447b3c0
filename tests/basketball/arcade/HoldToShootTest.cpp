#include <cmath>

#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/Arcade_BSKBall.h"
#include "basketball/arcade/Arcade_BSKEventTriggerListener.h"
#include "basketball/arcade/Arcade_BSKShooter.h"
#include "basketball/arcade/Arcade_BSKUIButton.h"
#include "basketball/arcade/Arcade_EventTriggerListener.h"
#include "basketball/arcade/Arcade_Player.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"
#include "platform/ui/PointerEventData.h"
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

TEST_F(HoldToShootTest, APressPutsTheBallInTheFirstFreeNetSlotAndTheReleaseWoofs) {
  shooter->colPair.resize(2);
  sv::GameObject& away = *sv::GameObject::Create("PutAway");
  away.AddComponent<sv::SphereCollider>();
  away.SetActive(false);
  shooter->colPair[0].first = away.GetComponent<sv::SphereCollider>();
  for (int i = 0; i < 4; ++i) Rack(i).isReady = true;
  t.Step();
  Arcade_BSKUIButton::shootBtnDown();
  EXPECT_EQ(shooter->colPair[0].first.get(), Rack(0).GetComponent<sv::SphereCollider>())
      << "a put-away ball's slot is free";
  ASSERT_TRUE(t.StepUntil([this] { return !player->isShoot(); }, 2));
  EXPECT_TRUE(Rack(0).GetComponent<sv::AudioSource>()->isPlaying()) << "the woof";
  t.Step();
  Arcade_BSKUIButton::shootBtnDown();
  EXPECT_EQ(shooter->colPair[1].first.get(), Rack(1).GetComponent<sv::SphereCollider>());
  ASSERT_TRUE(t.StepUntil([this] { return !player->isShoot(); }, 2));
  t.Step();
  Arcade_BSKUIButton::shootBtnDown();
  EXPECT_TRUE(shooter->shootStart) << "with every slot taken the throw still goes";
  EXPECT_NE(shooter->colPair[0].first.get(), Rack(2).GetComponent<sv::SphereCollider>());
  EXPECT_NE(shooter->colPair[1].first.get(), Rack(2).GetComponent<sv::SphereCollider>());
}

TEST_F(HoldToShootTest, TheButtonsListenerReportsPressClickAndExit) {
  sv::GameObject& button = *sv::GameObject::Create("ShootButton");
  button.AddComponent<Arcade_BSKUIButton>();
  t.Step();
  Arcade_BSKEventTriggerListener& listener = Arcade_BSKEventTriggerListener::Get(button);
  EXPECT_EQ(button.GetComponents<Arcade_BSKEventTriggerListener>().size(), 1u) << "found, not added";
  sv::PointerEventData data;
  listener.OnPointerDown(data);
  listener.OnPointerExit(data);
  listener.OnPointerClick(data);
  EXPECT_TRUE(sv::Debug::Contains("shootBtnDown"));
  EXPECT_TRUE(sv::Debug::Contains("shootBtnCancel"));
  EXPECT_TRUE(sv::Debug::Contains("shootBtnUp"));
  EXPECT_FALSE(button.GetComponent<Arcade_EventTriggerListener>()) << "the other kind is apart";
}

}  // namespace
}  // namespace arcade::test
