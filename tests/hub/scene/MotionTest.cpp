/*
 * Runs four small motion and lifetime components in scenes of their own and checks where their
 * objects stand after a known number of frames or seconds. Rot advances per frame, while
 * RotationScript and RotationPong follow scaled game time. DestroySelf is watched through a Ref,
 * which turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include "hub/scene/DestroySelf.h"
#include "hub/scene/Rot.h"
#include "hub/scene/RotationPong.h"
#include "hub/scene/RotationScript.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "tests/support/TestApp.h"

namespace hub {
namespace {

using sv::GameObject;
using sv::Quaternion;
using sv::Vector3;

float AngleBetween(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

TEST(Rot, TurnsAFixedAnglePerFrameWhateverTheFrameTime) {
  sv::Ref<GameObject> spinner;
  sv::test::TestApp t;
  t.LoadScene("spin", [&](sv::Scene&) {
    spinner = GameObject::Create("Spinner");
    spinner->AddComponent<Rot>()->speed = 2;
  });
  // Twenty frames at 2 degrees make 40, although the first ten frames last three times as long as
  // the others. A turn scaled by frame time would end elsewhere.
  t.frameTime = 1.0f / 20;
  t.Step(10);
  t.frameTime = 1.0f / 60;
  t.Step(10);
  const Vector3 euler = spinner->transform()->localEulerAngles();
  EXPECT_NEAR(euler.z, 40, 1e-3f);
  EXPECT_NEAR(euler.x, 0, 1e-3f);
}

TEST(RotationScript, TurnsByDegreesPerSecondOnEachAxis) {
  sv::Ref<GameObject> spinner;
  sv::test::TestApp t;
  t.LoadScene("spin", [&](sv::Scene&) {
    spinner = GameObject::Create("Spinner");
    spinner->AddComponent<RotationScript>()->RotationSpeed = Vector3(0, 90, 0);
  });
  // 90 degrees per second for half a second gives 45. The tolerance allows for the time being made
  // up of whole frames.
  t.StepSeconds(0.5f);
  EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 45, 0.5f);
  // With game time stopped, another second of real time must add no turn.
  sv::Time::SetTimeScale(0);
  t.StepSeconds(1);
  EXPECT_NEAR(spinner->transform()->localEulerAngles().y, 45, 0.5f);
}

TEST(RotationPong, SwingsFromOneOrientationToTheOtherAndBack) {
  sv::Ref<GameObject> swing;
  sv::test::TestApp t;
  t.LoadScene("swing", [&](sv::Scene&) {
    swing = GameObject::Create("Swing");
    auto* pong = swing->AddComponent<RotationPong>();
    pong->speed = 0.5f;  // one way in 2 s
    pong->fromVector = Vector3(0, 0, -30);
    pong->toVector = Vector3(0, 0, 30);
  });
  // The orientations are compared by the angle between them, because Euler angles may read -30 as
  // 330.
  const Quaternion from = Quaternion::Euler(0, 0, -30), to = Quaternion::Euler(0, 0, 30);
  t.Step();
  EXPECT_LT(AngleBetween(swing->transform()->localRotation(), from), 1);
  t.StepUntil([] { return sv::Time::time() >= 2; });
  EXPECT_LT(AngleBetween(swing->transform()->localRotation(), to), 1);
  // At 3 s the swing is halfway back from 30 to -30, which is the unrotated pose.
  t.StepUntil([] { return sv::Time::time() >= 3; });
  EXPECT_LT(AngleBetween(swing->transform()->localRotation(), Quaternion::identity()), 1);
  t.StepUntil([] { return sv::Time::time() >= 4; });
  EXPECT_LT(AngleBetween(swing->transform()->localRotation(), from), 1);
}

TEST(DestroySelf, RemovesItsObjectAfterItsLifeline) {
  sv::Ref<GameObject> shortLived;
  sv::test::TestApp t;
  t.LoadScene("life", [&](sv::Scene&) {
    shortLived = GameObject::Create("Puff");
    shortLived->AddComponent<DestroySelf>()->lifeline = 1;
  });
  // The two waits bracket the lifeline of 1 s: the object must still exist at 0.9 s and be gone by
  // 1.1 s.
  t.StepSeconds(0.9f);
  EXPECT_TRUE(shortLived);
  t.StepSeconds(0.2f);
  EXPECT_FALSE(shortLived);
}

}  // namespace
}  // namespace hub
