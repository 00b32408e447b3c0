/*
 * Checks moving props of the archery range by building small scenes by hand and stepping time over
 * them. In the basin an arrow hits the ball, the lever's clip plays and its event counts a stone,
 * which lifts the water and one end of the boat's swing. The other tests put a single component on
 * a bare object and compare its position, angles or lifetime with values worked out from speed and
 * time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/TextMesh.h"
#include "sports/archery/AnimAutoDestroyer.h"
#include "sports/archery/CharAnimSelector.h"
#include "sports/archery/MoverRotator1.h"
#include "sports/archery/MoverWithWater.h"
#include "sports/archery/RisingText.h"
#include "sports/archery/TrignometricRotation.h"
#include "sports/archery/WaterBallScript.h"
#include "sports/archery/WaterBlowerByAnim.h"
#include "sports/archery/WaterUpScript.h"
#include "tests/support/TestApp.h"

namespace archery::test {
namespace {

using sv::Vector3;

// Creates an object at a place and hands back its transform; gameObject() leads from there to the
// object when a component is to be added.
sv::Transform& Point(const Vector3& at, const char* name = "Point") {
  auto& point = *sv::GameObject::Create(name);
  point.transform()->SetPosition(at);
  return *point.transform();
}

// A basin: the water at the origin, a boat swinging on it, a lever whose clip drops the stone
// and the ball hanging from it at (0, 3, 0).
class WaterBasinTest : public ::testing::Test {
 protected:
  WaterBasinTest() {
    water_ = Point({0, 0, 0}, "Water").gameObject()->AddComponent<WaterUpScript>();
    boat_ = Point({-1, 0, 0}, "Boat").gameObject()->AddComponent<MoverWithWater>();
    boat_->isMovable = true;
    boat_->moveSpeed = 0;  // stays at the far end of its swing: (1, 0, 0)
    boat_->endPos = &Point({1, 0, 0});
    auto& lever = *Point({0, 4, 0}, "Bamboo").gameObject();
    // The clip bears the name in WaterBallScript::kDown and fires OnStoneFall at 0.5 s, the time
    // of its last key, so the stone falls once the lever has tipped by the full 30 degrees.
    auto tip = std::make_shared<sv::AnimationClip>(WaterBallScript::kDown);
    tip->SetRotationKeys("", {{0, {0, 0, 0}}, {0.5f, {-30, 0, 0}}});
    tip->AddEvent(0.5f, "OnStoneFall");
    auto& clips = *lever.AddComponent<sv::Animation>();
    clips.AddClip(tip);
    lever.AddComponent<WaterBlowerByAnim>();
    auto& ball = *Point({0, 3, 0}, "Ball").gameObject();
    ball.AddComponent<sv::SphereCollider>()->SetRadius(0.3f);
    ball.AddComponent<WaterBallScript>()->Bamboo = &clips;
    // One frame passes here so that the components have started before a test body uses them.
    t.Step();
  }
  // An arrow flying into the ball.
  void Shoot() {
    // From x = -3 at 20 units a second the arrow's sphere of 0.1 meets the ball's sphere of 0.3
    // after 2.6 units, about 0.13 s. Gravity is off to keep it at the ball's height, and the 1.5 s
    // also leave room for the clip to reach its event at 0.5 s.
    auto& arrow = *Point({-3, 3, 0}, "Arrow").gameObject();
    arrow.AddComponent<sv::SphereCollider>()->SetRadius(0.1f);
    auto& body = *arrow.AddComponent<sv::Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity({20, 0, 0});
    t.StepSeconds(1.5f);
    // The arrow is taken away so that the next one flies through an empty scene; the frame after
    // it lets the removal take effect.
    sv::Object::Destroy(&arrow);
    t.Step();
  }

  sv::test::TestApp t;
  WaterUpScript* water_ = nullptr;
  MoverWithWater* boat_ = nullptr;
};

TEST_F(WaterBasinTest, EachStoneRaisesTheWaterAndTheBoatsNearEnd) {
  // The count is static and outlives a test, so this also checks that a new basin starts from 0.
  EXPECT_EQ(WaterUpScript::noOfBallHitz, 0);
  Shoot();
  EXPECT_EQ(sv::GameObject::Find("BallObj") != nullptr, true) << "the ball answers once";
  EXPECT_EQ(WaterUpScript::noOfBallHitz, 1);
  t.StepSeconds(3);
  EXPECT_NEAR(water_->transform()->position().y, 0.5f, 0.01f);
  EXPECT_FLOAT_EQ(boat_->startPos.y, 0.5f);

  Shoot();  // the same ball: nothing more
  EXPECT_EQ(WaterUpScript::noOfBallHitz, 1);

  WaterUpScript::StoneFell();  // a second lever
  t.StepSeconds(3);
  EXPECT_NEAR(water_->transform()->position().y, 1, 0.01f);
  // The water rises by 0.5 with each of the two stones, but the near end goes from 0 to 0.5 and
  // then to 1.5.
  EXPECT_FLOAT_EQ(boat_->startPos.y, 1.5f) << "the near end rises by a unit more";

  WaterUpScript::StoneFell();  // a third stone leaves everything where it is
  const float level = water_->transform()->position().y;
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(water_->transform()->position().y, level);
  EXPECT_FLOAT_EQ(boat_->startPos.y, 1.5f);
  EXPECT_NEAR(boat_->transform()->position().x, 1, 1e-4) << "the boat kept to its far end";
}

class PropsMoreTest : public ::testing::Test {
 protected:
  sv::test::TestApp t;
};

TEST_F(PropsMoreTest, MoverRotator1SwingsBetweenEndsThatMove) {
  sv::Transform& prop = Point({0, 0, 0});
  auto& mover = *prop.gameObject()->AddComponent<MoverRotator1>();
  mover.isMovable = true;
  mover.moveSpeed = 1;
  sv::Transform& nearEnd = Point({-2, 0, 0});
  mover.endPos = &Point({2, 0, 0});
  mover.endPos1 = &nearEnd;
  t.Step();
  EXPECT_NEAR(prop.position().x, 2, 0.02f) << "it begins at the far end";
  // At a moveSpeed of 1 the way from the far end to the near one takes pi / 2 seconds. The frame
  // already stepped is taken off, or the check would come one frame late.
  t.StepSeconds(3.14159f / 2 - 1 / 60.0f);
  EXPECT_NEAR(prop.position().x, -2, 0.05f);
  nearEnd.SetPosition({-2, 5, 0});
  t.Step();
  EXPECT_NEAR(prop.position().y, 5, 0.05f) << "the near end is read afresh";
}

TEST_F(PropsMoreTest, TrignometricRotationRocksAboutTheStartingAngles) {
  sv::Transform& prop = Point({0, 0, 0});
  prop.SetLocalEulerAngles({0, 30, 0});
  auto& rock = *prop.gameObject()->AddComponent<TrignometricRotation>();
  rock.RotationLimit = {10, 0, 0};
  // At pi radians a second the sine reaches 1 after 0.5 s, so x swings out by its whole limit of
  // 10. The limit for y is 0, which leaves the starting 30 as it is.
  rock.RotationFrequency = {3.14159f, 0, 0};
  t.Step();
  t.StepSeconds(0.5f - 1 / 60.0f);  // a quarter turn of the sine: the full swing
  EXPECT_NEAR(rock.FinalPosition.x, 10, 0.2f);
  EXPECT_NEAR(rock.FinalPosition.y, 30, 1e-3);
}

TEST_F(PropsMoreTest, EffectsRemoveThemselves) {
  sv::GameObject& still = *sv::GameObject::Create("Effect");
  still.AddComponent<sv::Animation>();
  still.AddComponent<AnimAutoDestroyer>();
  t.Step(2);
  EXPECT_EQ(sv::GameObject::Find("Effect"), nullptr) << "no clip playing: removed at once";

  sv::GameObject& number = *sv::GameObject::Create("Score");
  number.AddComponent<sv::TextMesh>();
  auto& rising = *number.AddComponent<RisingText>();
  t.Step();
  // The number shown is 25, it lasts 1 second and it climbs 2 units a second: after 0.5 s it is 1
  // unit up and half faded, and after 1.1 s it is gone.
  rising.setup(25, 1, 2);
  EXPECT_EQ(number.GetComponent<sv::TextMesh>()->text, "25");
  t.StepSeconds(0.5f);
  EXPECT_NEAR(number.transform()->position().y, 1, 0.1f);
  EXPECT_NEAR(number.GetComponent<sv::TextMesh>()->color.a, 0.5f, 0.05f);
  t.StepSeconds(0.6f);
  EXPECT_EQ(sv::GameObject::Find("Score"), nullptr);
}

TEST(CharAnimSelectorNames, EachStateIsNamedAsItsClip) {
  // The returned text has to match the clip's name letter for letter, capitals included.
  EXPECT_EQ(CharAnimSelector::Name(CharAnimSelector::StateName::Idle), "Idle");
  EXPECT_EQ(CharAnimSelector::Name(CharAnimSelector::StateName::AppleLR), "AppleLR");
  EXPECT_EQ(CharAnimSelector::Name(CharAnimSelector::StateName::SimpleStand), "SimpleStand");
}

}  // namespace
}  // namespace archery::test
