/*
 * Checks that a ragdoll takes a figure's bones over from its clips, lets physics move them and
 * hands them back. On starts from the current pose and disables the Animation; Off enables it
 * again and blends the bones from where they fell to the clip's pose over the given time. The
 * fixture starts its tests with a running figure above a ground box, while the last test builds
 * its own figure and destroys one of its bones.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureBody.h"
#include "platform/figure/Ragdoll.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

using B = FigureBone;

std::vector<Vector3> BonePlaces(const Figure& figure) {
  std::vector<Vector3> places;
  for (int i = 0; i < kFigureBoneCount; ++i)
    places.push_back(figure.bone(FigureBones::At(i))->position());
  return places;
}

// Returns the largest gap between matching bones, so a single stray bone fails a check. The second
// list must be at least as long as the first.
float Farthest(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
  float most = 0;
  for (size_t i = 0; i < a.size(); ++i) most = std::max(most, Vector3::Distance(a[i], b[i]));
  return most;
}

class RagdollTest : public ::testing::Test {
 protected:
  RagdollTest() {
    GameObject& ground = *GameObject::Create("Ground");
    // The box is 1 high and centred at -0.5, which puts its top at y = 0, the level the hips are
    // measured against.
    ground.transform()->SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    animation.AddClip(ClipLibrary::Get(ClipLibrary::kRun));
    animation.AddClip(ClipLibrary::Get(ClipLibrary::kIdle));
    animation.Play(ClipLibrary::kRun);
    // Lets the run clip play so that each test starts from a pose the clip has made.
    t.StepSeconds(0.3f);
  }

  // Members are initialized in this order before the constructor body runs: the app, then the
  // figure, then the components added to it. The references own nothing.
  TestApp t;
  Figure& figure = Figure::Create("runner");
  Animation& animation = *figure.gameObject()->AddComponent<Animation>();
  Ragdoll& ragdoll = *figure.gameObject()->AddComponent<Ragdoll>();
};

TEST_F(RagdollTest, SwitchedOnItKeepsThePoseOfThatFrame) {
  // Without gravity, movement after the switch could only come from the ragdoll itself.
  Physics::SetGravity(Vector3::zero());
  const std::vector<Vector3> posed = BonePlaces(figure);
  ragdoll.On();
  EXPECT_TRUE(ragdoll.isOn());
  EXPECT_FALSE(animation.enabled()) << "the clips stop";
  t.Step();
  EXPECT_LT(Farthest(BonePlaces(figure), posed), 0.005f);
  t.StepSeconds(0.5f);
  EXPECT_LT(Farthest(BonePlaces(figure), posed), 0.02f) << "nothing moves it, so it stays";
}

TEST_F(RagdollTest, ItFallsToTheGroundInOnePiece) {
  ragdoll.On({0, 0, 1});
  t.StepSeconds(3);
  const float hips = figure.bone(B::Hips)->position().y;
  EXPECT_LT(hips, 0.45f) << "lying down";
  EXPECT_GT(hips, 0.0f) << "on the ground, not through it";
  for (B bone : {B::Hips, B::UpperArmL, B::ForearmR, B::LowerLegL, B::Neck}) {
    Rigidbody* body = ragdoll.body(bone);
    ASSERT_NE(body, nullptr);
    EXPECT_LT(Vector3::Distance(body->transform()->position(), figure.bone(bone)->position()),
              0.03f)
        << FigureBones::Name(bone) << " follows its body";
  }
  EXPECT_EQ(ragdoll.body(B::HandL), nullptr) << "the hand rides on the forearm";
}

TEST_F(RagdollTest, SwitchedOffTheClipsPoseItAgainAfterTheBlend) {
  ragdoll.On();
  t.StepSeconds(1);
  const Vector3 fallen = figure.bone(B::Hips)->localPosition();
  // Idle is chosen while the Animation is still disabled, so that it is the clip being blended to
  // once Off enables it.
  animation.Play(ClipLibrary::kIdle);
  ragdoll.Off(0.5f);
  EXPECT_FALSE(ragdoll.isOn());
  EXPECT_TRUE(animation.enabled());
  // The two flags must change inside Off, while the bodies are given a step to disappear.
  t.Step();
  EXPECT_EQ(ragdoll.body(B::Hips), nullptr);
  t.StepSeconds(0.2f);
  const Vector3 blending = figure.bone(B::Hips)->localPosition();
  EXPECT_GT(Vector3::Distance(blending, FigureBody::kHipsRest), 0.02f) << "still on the way";
  EXPECT_LT(Vector3::Distance(blending, FigureBody::kHipsRest),
            Vector3::Distance(fallen, FigureBody::kHipsRest));
  // More than 0.6 s have now passed, beyond the 0.5 s blend. The check below also relies on the
  // idle clip leaving the hips at kHipsRest, so giving idle a hip shift would fail it.
  t.StepSeconds(0.4f);
  EXPECT_LT(Vector3::Distance(figure.bone(B::Hips)->localPosition(), FigureBody::kHipsRest), 1e-4f);
}

TEST_F(RagdollTest, APushOnTheHipsMovesTheBodyAndItCanGoLimpAgain) {
  ragdoll.On();
  ragdoll.body(B::Hips)->AddForce({0, 0, 400}, ForceMode::Impulse);
  t.StepSeconds(0.5f);
  EXPECT_GT(figure.bone(B::Hips)->position().z, 0.3f);
  ragdoll.Off();
  // The step lets the first set of bodies go, so the hips body found after the second On is a new
  // one.
  t.Step();
  ragdoll.On();
  t.Step();
  EXPECT_NE(ragdoll.body(B::Hips), nullptr);
  Object::Destroy(figure.gameObject());
  t.Step();
  EXPECT_EQ(GameObject::Find("runner Root_M"), nullptr) << "its parts go with it";
}

}  // namespace

namespace {

TEST(FigureParts, AFigureWithABoneTakenAwayStillReachesAndFalls) {
  TestApp t;
  Figure& figure = Figure::Create("maimed");
  Ragdoll& ragdoll = *figure.gameObject()->AddComponent<Ragdoll>();
  Object::Destroy(figure.bone(FigureBone::ForearmL)->gameObject());
  // Lets the destruction take effect before goals are set. The left hand's goal then runs on an
  // arm without its forearm, and must not keep the right hand from reaching its own.
  t.Step();
  figure.SetGoal(AvatarIKGoal::LeftHand, {0, 1, 1}, 1);
  figure.SetGoal(AvatarIKGoal::RightHand, {0.3f, 1.2f, 0.4f}, 1);
  t.Step();
  EXPECT_LT(Vector3::Distance(figure.point(FigurePoint::GripR)->position(), {0.3f, 1.2f, 0.4f}),
            0.001f);
  ragdoll.On();
  t.Step();
  ragdoll.Off(0.2f);
  t.StepSeconds(0.3f);
  EXPECT_EQ(ragdoll.body(FigureBone::ForearmL), nullptr);
}

}  // namespace
