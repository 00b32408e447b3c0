/*
 * Tests the throw made by holding a button: resting balls are fed one at a time to the shooter, a
 * press starts a figure's throw and a climbing power, and the throw's release sends the ball off.
 * One fixture adds the kit to a running arcade stage and calls the button's handlers directly; the
 * other loads the kit's own scene and presses the button on screen. In both a ball must be waiting
 * before a press, so the tests first mark one ready or wait for the feed.
 */
#include <cmath>

#include "basketball/arcade/ArcadeCourt.h"
#include "basketball/arcade/ArcadeScene.h"
#include "basketball/arcade/HoldToShootScene.h"
#include "basketball/arcade/HoldToShootScore.h"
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
#include "tests/support/ui/UiHelpers.h"

namespace arcade::test {
namespace {

// Game 4's stage with the hold-to-shoot kit of its own scene added: its rack of four, the
// figure with its clips, hands and the basket's point.
class HoldToShootTest : public ArcadeTest {
 protected:
  void SetUp() override {
    // The kit goes onto a stage whose countdown is over, so the arcade's pace already applies to
    // it. The frame stepped at the end lets the new parts start before a test touches them.
    Play(ArcadeScene::kStaticGame);
    shooter = &HoldToShootScene::Kit(stage().net.get());
    player = shooter->player.get();
    t.Step();
  }
  Arcade_BSKBall& Rack(int i) const { return *shooter->balls[i]; }
  // Holds the shoot button for `seconds` of game time (the stage runs faster than real time)
  // and reads the power then.
  float HoldFor(float seconds) {
    // The button is still held on return. At a pace of 1.4, holding for 0.7 s of game time takes
    // 0.5 s of stepping, hence the division.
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
  // Ball 2 is marked before ball 1, yet ball 1 is fed: the place in the list decides, not who was
  // ready first.
  Rack(2).isReady = true;
  Rack(1).isReady = true;
  t.Step();
  EXPECT_EQ(shooter->currentBall.get(), &Rack(1));
  // While it waits, the ball is taken out of the physics so that forces and collisions do not move
  // it.
  EXPECT_TRUE(Rack(1).GetComponent<sv::Rigidbody>()->isKinematic());
}

TEST_F(HoldToShootTest, ThePowerClimbsFromMinToMaxInPoseTimeAndOnWhileHeld) {
  Rack(0).isReady = true;
  t.Step();
  // Power gained per second of game time. The tolerance below is 1.5 frames of climbing, enough
  // for one frame at the pace of 1.4.
  const float rate = (shooter->maxPower - shooter->minPower) / shooter->poseTime;
  EXPECT_NEAR(HoldFor(shooter->poseTime), shooter->maxPower, rate * t.frameTime * 1.5f);
  EXPECT_TRUE(shooter->shootStart);
  t.StepSeconds(0.18f);
  EXPECT_GT(shooter->power, shooter->maxPower) << "it goes on past the top";
  // The force follows the current power, so a longer hold also means a harder push forward.
  EXPECT_NEAR(player->shootForce.z, shooter->power * shooter->throwForce.z, 0.02f);
  // The button is not let go in this test; the figure's throw reaches its release by itself and
  // ends the charge.
  EXPECT_TRUE(t.StepUntil([this] { return !shooter->shootStart; }, 1)) << "the release ends it";
  EXPECT_FALSE(Rack(0).GetComponent<sv::Rigidbody>()->isKinematic());
  EXPECT_FALSE(Rack(0).isReady);
  // The ball must leave the figure's hand, or it would go on moving with the figure.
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
  const float rate = (shooter->maxPower - shooter->minPower) / shooter->poseTime;
  // The hold gives 0.1 s of game time and the 0.1 s after the exit another 0.14 at the pace of
  // 1.4, about 0.24 in all. More than 0.15 s worth of power therefore proves that the climb went
  // on after the exit.
  EXPECT_GT(afterExit, shooter->minPower + rate * 0.15f) << "still charging after the finger left";
  Arcade_BSKUIButton::shootBtnUp();
  t.StepSeconds(0.1f);
  EXPECT_NEAR(shooter->power, afterExit, 0.1f) << "a click stops the climb";
}

TEST_F(HoldToShootTest, APressWhileTheFigureShootsIsIgnoredAndOnlyShootCounts) {
  Rack(0).isReady = true;
  Rack(1).isReady = true;
  t.Step();
  // The button is pressed on every frame until the second ball is fed. The first press throws ball
  // 0, and the feed moves on while the figure is still in that throw.
  ASSERT_TRUE(t.StepUntil([this] {
    Arcade_BSKUIButton::shootBtnDown();
    return shooter->currentBall.get() == &Rack(1);
  }, 1)) << "the first ball is thrown, the second waits";
  ASSERT_TRUE(player->isShoot());
  ASSERT_EQ(shooter->currentBall.get(), &Rack(1));
  Arcade_BSKUIButton::shootBtnDown();
  EXPECT_FALSE(shooter->shootStart) << "the figure is still in its throw";
  ASSERT_TRUE(t.StepUntil([this] { return !player->isShoot(); }, 1));
  EXPECT_TRUE(sv::Debug::Contains("shoot over"));
  // Calling shoot() directly does raise the stage's count, unlike the throw made through the
  // button.
  shooter->shoot();
  EXPECT_EQ(stage().shootCount, 1);
}

TEST_F(HoldToShootTest, APressPutsTheBallInTheFirstFreeNetSlotAndTheReleaseWoofs) {
  // Two slots for four balls: the first holds the collider of a switched-off object and the second
  // is empty. The three presses below then meet a slot to reuse, an empty slot and no slot.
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
  // One frame for the feed to bring up the next ball; the press needs it waiting.
  t.Step();
  Arcade_BSKUIButton::shootBtnDown();
  EXPECT_EQ(shooter->colPair[1].first.get(), Rack(1).GetComponent<sv::SphereCollider>());
  ASSERT_TRUE(t.StepUntil([this] { return !player->isShoot(); }, 2));
  t.Step();
  Arcade_BSKUIButton::shootBtnDown();
  EXPECT_TRUE(shooter->shootStart) << "with every slot taken the throw still goes";
  // The slots keep the balls of the first two throws; a third ball must not push one out.
  EXPECT_NE(shooter->colPair[0].first.get(), Rack(2).GetComponent<sv::SphereCollider>());
  EXPECT_NE(shooter->colPair[1].first.get(), Rack(2).GetComponent<sv::SphereCollider>());
}

TEST_F(HoldToShootTest, TheButtonsListenerReportsPressClickAndExit) {
  sv::GameObject& button = *sv::GameObject::Create("ShootButton");
  button.AddComponent<Arcade_BSKUIButton>();
  // The button gets its listener during this frame, so Get finds one already there.
  t.Step();
  Arcade_BSKEventTriggerListener& listener = Arcade_BSKEventTriggerListener::Get(button);
  EXPECT_EQ(button.GetComponents<Arcade_BSKEventTriggerListener>().size(), 1u) << "found, not added";
  sv::PointerEventData data;
  // The three events go to separate handlers: down begins the charge, exit reports a cancel and
  // click reports the button going up.
  listener.OnPointerDown(data);
  listener.OnPointerExit(data);
  listener.OnPointerClick(data);
  EXPECT_TRUE(sv::Debug::Contains("shootBtnDown"));
  EXPECT_TRUE(sv::Debug::Contains("shootBtnCancel"));
  EXPECT_TRUE(sv::Debug::Contains("shootBtnUp"));
  EXPECT_FALSE(button.GetComponent<Arcade_EventTriggerListener>()) << "the other kind is apart";
}

// The kit's own scene through its shoot button: a press held to the release drops the ball
// through the ring; a short hold, or a quick tap, throws it short.
class HoldToShootSceneTest : public ArcadeTest {
 protected:
  void SetUp() override {
    // The scene has to be registered before it can be loaded by its name.
    HoldToShootScene::Register();
    t.LoadScene(std::string_view(HoldToShootScene::kName));
    // The shared shooter pointer is tested before its ball because it is empty until the scene has
    // set it.
    ASSERT_TRUE(t.StepUntil([] { return Arcade_BSKShooter::shooter && Arcade_BSKShooter::shooter->currentBall; }, 5));
    button = *sv::test::UiHelpers::ScreenCenter(*sv::GameObject::Find("ShootButton"));
  }
  // Presses the shoot button for `seconds`; true when the ball scores within 3 s after.
  bool Throw(float seconds) {
    // Read before the press: in a long hold the ball is thrown while the button is still down and
    // may score before the release. Comparing also lets several throws run in one scene, where the
    // score adds up.
    const int before = Score();
    t.Press(button);
    t.StepSeconds(seconds);
    t.Release(button);
    return t.StepUntil([&] { return Score() > before; }, 3);
  }
  static int Score() { return sv::GameObject::Find("Shooter")->GetComponent<HoldToShootScore>()->score; }
  sv::Vector2 button;
};

TEST_F(HoldToShootSceneTest, AFullHoldScoresAndAShortHoldFallsShort) {
  struct Hold {
    float seconds;
    bool scores;
  };
  // Holds of 1.2 s and 3.0 s both last past the figure's own release, so the extra time changes
  // nothing and both score. Holds of 0.4 s and 0.05 s stop the climb early and fall short.
  for (Hold hold : {Hold{1.2f, true}, Hold{0.4f, false}, Hold{3.0f, true}, Hold{0.05f, false}}) {
    // Each throw uses up the waiting ball, so the next one has to be fed first.
    ASSERT_TRUE(t.StepUntil([] { return static_cast<bool>(Arcade_BSKShooter::shooter->currentBall); }, 5));
    EXPECT_EQ(Throw(hold.seconds), hold.scores) << "held " << hold.seconds << " s";
  }
}

}  // namespace
}  // namespace arcade::test
