/*
 * Tests a trigger zone that runs bound actions and colours a plane, and a scripted show that moves
 * a bottle through timed steps. The Zone fixture builds the area with a ZoneLog beside it, and the
 * tests move a visitor in and out and read the counters and the plane's colour. The bottle test
 * steps one scene through the whole show, so its waits add up and their order matters.
 */
#include <gtest/gtest.h>

#include "hub/scene/MoveSample.h"
#include "hub/scene/OnTriggerEnterInvoke.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestApp.h"

namespace hub {
namespace {

using sv::GameObject;
using sv::Ref;
using sv::Vector3;

// Counts the zone's actions.
class ZoneLog : public sv::Component {
 public:
  static constexpr std::string_view kClassName = "ZoneLog";
  int entered = 0, left = 0;
  void Entered() { ++entered; }
  void Left() { ++left; }
  // The zone's actions are bound by method name, so a method has to be listed in this table under
  // the same string that Bind is given.
  const sv::MethodTable& Methods() const override {
    static const sv::MethodTable t =
        sv::MethodTable::Of<ZoneLog>().Add("Entered", &ZoneLog::Entered).Add("Left", &ZoneLog::Left);
    return t;
  }
};

class Zone : public ::testing::Test {
 protected:
  Zone() {
    t.LoadScene("zone", [this](sv::Scene&) {
      plane = sv::Primitives::Create(sv::PrimitiveType::Quad, "Plane");
      auto* area = GameObject::Create("Zone");
      // The collider is a trigger, so visitors pass through the area instead of being stopped by
      // it.
      area->AddComponent<sv::BoxCollider>()->SetIsTrigger(true);
      log = area->AddComponent<ZoneLog>();
      auto* zone = area->AddComponent<OnTriggerEnterInvoke>();
      zone->Plane = plane;
      zone->AreaColor = sv::Color::green();
      zone->EnterInvoke.Bind(*log, "Entered");
      zone->ExitInvoke.Bind(*log, "Left");
    });
  }
  Ref<GameObject> Visitor(const std::string& name) {
    auto* go = GameObject::Create(name);
    // Visitors start 5 units to the side, outside the zone, so that entering it is a change the
    // test makes itself.
    go->transform()->SetPosition(Vector3(5, 0, 0));
    go->AddComponent<sv::SphereCollider>()->SetRadius(0.25f);
    auto* body = go->AddComponent<sv::Rigidbody>();
    // A kinematic body is not pulled by gravity, so the visitor stays where the test puts it.
    body->SetIsKinematic(true);
    return go;
  }
  // Drags the visitor through the zone and out again.
  void PassThrough(GameObject& visitor) {
    visitor.transform()->SetPosition(Vector3::zero());
    t.Step(3);
    visitor.transform()->SetPosition(Vector3(5, 0, 0));
    t.Step(3);
  }
  // Reads the tint from the renderer's material, the place where the zone's colour has to arrive
  // to be visible.
  sv::Color PlaneColour() const {
    return plane->GetComponent<sv::Renderer>()->material()->GetColor("_Color");
  }

  Ref<GameObject> plane;
  Ref<ZoneLog> log;
  sv::test::TestApp t;
};

TEST_F(Zone, TheBallEnteringAndLeavingRunsTheActionsAndColoursThePlane) {
  Ref<GameObject> ball = Visitor("Ball");
  t.Step();
  ball->transform()->SetPosition(Vector3::zero());
  t.Step(3);
  EXPECT_EQ(log->entered, 1);
  EXPECT_EQ(log->left, 0);
  EXPECT_EQ(PlaneColour(), sv::Color::green());
  ball->transform()->SetPosition(Vector3(5, 0, 0));
  t.Step(3);
  EXPECT_EQ(log->left, 1);
  // Leaving does not bring back the plane's starting colour but sets a fixed one, which is partly
  // transparent.
  EXPECT_EQ(PlaneColour(), OnTriggerEnterInvoke::kOutColor);
  EXPECT_LT(PlaneColour().a, 1);
}

TEST_F(Zone, OtherObjectsPassUnseen) {
  // The name begins like the accepted one, which shows that the zone compares the whole name and
  // not a prefix.
  Ref<GameObject> stone = Visitor("Ball (1)");
  t.Step();
  PassThrough(*stone);
  // Neither counter can go below zero, so a sum of 0 means that neither action ran.
  EXPECT_EQ(log->entered + log->left, 0);
  EXPECT_EQ(PlaneColour(), sv::Color::white());
}

TEST(MoveSample, PlaysTheBottleShowStepByStep) {
  Ref<GameObject> bottle, contents, burst, inner, image, canvas;
  sv::test::TestApp t;
  t.LoadScene("show", [&](sv::Scene&) {
    bottle = GameObject::Create("Bottle");
    bottle->transform()->SetPosition(Vector3(8, 0, 0));
    contents = GameObject::Create("Contents", bottle->transform());
    burst = GameObject::Create("Particles");
    inner = GameObject::Create("InnerParticles", bottle->transform());
    image = GameObject::Create("Image");
    canvas = GameObject::Create("Canvas");
    // These three start hidden, so seeing them active later shows that the show switched them on.
    for (auto* hidden : {burst.get(), inner.get(), canvas.get()}) hidden->SetActive(false);
    auto* show = bottle->AddComponent<MoveSample>();
    show->BottleObjects = contents;
    show->particles = burst;
    show->internalParticle = inner;
    show->image = image;
    show->canvas = canvas;
  });
  sv::Transform& pose = *bottle->transform();
  // The waits add up to 1.05, 1.5, 2.1, 5.2 and 8.2 s, each a little past a step's end except 1.5,
  // which falls in the middle of the tipping.
  t.StepSeconds(1.05f);  // slid in
  EXPECT_NEAR(pose.position().x, 0, 1e-3f);
  t.StepSeconds(0.45f);  // halfway through tipping over
  // Halfway through the half turn the angle is -90 degrees, which reads as 270.
  EXPECT_NEAR(pose.eulerAngles().z, 270, 5);
  t.StepSeconds(0.6f);  // tipped over: the contents come out
  EXPECT_TRUE(sv::Debug::Contains("Äll good"));
  EXPECT_FALSE(contents->activeSelf());
  EXPECT_TRUE(burst->activeSelf());
  EXPECT_TRUE(inner->activeSelf());
  // The inner particles began as a child of the bottle. Cut loose, they no longer follow it when
  // it turns upright and slides away.
  EXPECT_EQ(inner->transform()->parent(), nullptr);
  EXPECT_FALSE(image->activeSelf());
  t.StepSeconds(3.1f);  // righted after 2 s and a turn
  // The contents came out at about 2 s, so two seconds of waiting and a one second turn end near 5
  // s, before this point at 5.2 s.
  EXPECT_LT(sv::Quaternion::Angle(pose.rotation(), sv::Quaternion::identity()), 1);
  EXPECT_FALSE(canvas->activeSelf());
  t.StepSeconds(3);  // slid away after 3 s and a 3 s move
  // The bottle came in from x 8, stopped at 0 and leaves on the other side, and the canvas appears
  // once it has gone.
  EXPECT_NEAR(pose.position().x, -15, 1e-3f);
  EXPECT_TRUE(canvas->activeSelf());
}

}  // namespace
}  // namespace hub
