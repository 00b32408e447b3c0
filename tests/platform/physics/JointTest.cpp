/*
 * Checks that a joint pins a forearm to a still upper arm, keeps its turning within hinge and cone
 * limits, and lets go while the upper arm is disabled or once it is destroyed. MakeArm turns
 * gravity off, so the forearm moves by the velocity a test gives it. The forearm's origin is the
 * joined point, so its distance from (0, 1.7, 0) is how far the joint has given.
 */
#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "platform/math/Mathf.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/platform/physics/PhysicsProbe.h"
#include "tests/support/TestApp.h"

using namespace sv;
using namespace sv::test;

namespace {

// An upper arm held still and a forearm hanging from its end, joined there.
struct Arm {
  Rigidbody* upper;
  Rigidbody* lower;
  Joint* joint;
};

Rigidbody& Segment(const std::string& name, const Vector3& top) {
  GameObject& object = *GameObject::Create(name);
  object.transform()->SetPosition(top);
  auto& capsule = *object.AddComponent<CapsuleCollider>();
  capsule.SetRadius(0.05f);
  capsule.SetHeight(0.4f);
  capsule.SetCenter({0, -0.15f, 0});
  return *object.AddComponent<Rigidbody>();
}

Arm MakeArm(JointKind kind) {
  Physics::SetGravity(Vector3::zero());
  Rigidbody& upper = Segment("upper", {0, 2, 0});
  upper.SetIsKinematic(true);
  Rigidbody& lower = Segment("lower", {0, 1.7f, 0});
  auto& joint = *lower.gameObject()->AddComponent<Joint>();
  joint.kind = kind;
  joint.connectedBody = &upper;
  joint.axis = Vector3::right();
  joint.lowAngle = 0;
  joint.highAngle = 90;
  joint.swingLimit = 30;
  joint.twistLimit = 10;
  return {&upper, &lower, &joint};
}

// How far the forearm has turned about x, in degrees (positive as AngleAxis turns).
float TurnAboutX(const Rigidbody& body) {
  // A turn of t about x takes down to (0, -cos t, -sin t), so negating both parts gives atan2(sin
  // t, cos t) = t.
  const Vector3 down = body.transform()->rotation() * Vector3::down();
  return Mathf::Rad2Deg * std::atan2(-down.z, -down.y);
}

TEST(Joint, KeepsTheAnchorTogether) {
  TestApp t;
  Arm arm = MakeArm(JointKind::Cone);
  arm.lower->SetVelocity({3, 0, 1});
  t.StepSeconds(1);
  EXPECT_LT(Vector3::Distance(arm.lower->transform()->position(), {0, 1.7f, 0}), 0.01f);
}

TEST(Joint, AHingeTurnsOnlyBetweenItsLimits) {
  // Spun one way it swings up to its high limit; spun the other it stops at its low one.
  const struct {
    float spin;
    float reached;
  } cases[] = {{4, 80}, {-4, 0}};
  for (const auto& c : cases) {
    TestApp t;
    Arm arm = MakeArm(JointKind::Hinge);
    t.Step();
    arm.lower->SetAngularVelocity({c.spin, 0, 0});
    // The extremes of the whole swing are kept, since the forearm could pass a limit and be back
    // inside it by the last step.
    float least = 0, most = 0;
    for (int i = 0; i < 90; ++i) {
      t.Step();
      least = std::min(least, TurnAboutX(*arm.lower));
      most = std::max(most, TurnAboutX(*arm.lower));
    }
    EXPECT_GE(least, -3) << "spin " << c.spin;
    EXPECT_LE(most, 93) << "spin " << c.spin;
    EXPECT_GE(most, c.reached) << "spin " << c.spin;
    EXPECT_LT(Vector3::Distance(arm.lower->transform()->position(), {0, 1.7f, 0}), 0.01f);
  }
}

TEST(Joint, AConeHoldsTheSwingWithinItsLimit) {
  TestApp t;
  Arm arm = MakeArm(JointKind::Cone);
  t.Step();
  arm.lower->SetAngularVelocity({0, 0, 5});
  t.StepSeconds(1.5f);
  const Vector3 down = arm.lower->transform()->rotation() * Vector3::down();
  EXPECT_LE(Vector3::Angle(down, Vector3::down()), 34);
}

TEST(Joint, GoesWithEitherBodyAndComesBackWithIt) {
  TestApp t;
  Arm arm = MakeArm(JointKind::Cone);
  t.Step();
  arm.upper->SetEnabled(false);
  // Without gravity a free forearm sinks 1 unit a second: from 1.7 to about 1.2 in this half
  // second, and to about 1.5 in the 0.2 seconds after the upper arm is destroyed.
  arm.lower->SetVelocity({0, -1, 0});
  t.StepSeconds(0.5f);
  EXPECT_LT(arm.lower->transform()->position().y, 1.4f) << "free while its partner is out";
  arm.lower->transform()->SetPosition({0, 1.7f, 0});
  arm.lower->SetVelocity(Vector3::zero());
  arm.upper->SetEnabled(true);
  t.Step();
  arm.lower->SetVelocity({0, -1, 0});
  t.StepSeconds(0.5f);
  EXPECT_GT(arm.lower->transform()->position().y, 1.68f) << "held again";
  Object::Destroy(arm.upper->gameObject());
  t.Step();
  arm.lower->SetVelocity({0, -1, 0});
  t.StepSeconds(0.2f);
  EXPECT_LT(arm.lower->transform()->position().y, 1.6f);
}

}  // namespace
