/*
 * Exercises a figure's change between animation and ragdoll: dying frees the body, and reviving
 * brings the movement root to it and blends back into a walk. The fixture nests the figure under a
 * root that carries the body and capsule, and wires the controller to the bones. OnChangeState
 * toggles between the two states, so a first call kills and a second one revives. Bones are
 * children of the root, so the tests check that moving the root leaves the lying body in place.
 */
#include <gtest/gtest.h>

#include "kits/ragdoll/RagdollController.h"
#include "kits/ragdoll/RagdollSmothToAnimation.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/Ragdoll.h"
#include "platform/log/Debug.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "tests/support/TestApp.h"

using namespace sv;
using kits::RagdollController;
using kits::RagdollSmothToAnimation;

namespace {

using B = FigureBone;

// A walking figure under a movement root with a body and a capsule, on a floor.
class RagdollKit : public ::testing::Test {
 protected:
  RagdollKit() {
    GameObject& ground = *GameObject::Create("Ground");
    // The box is 1 high, so a centre at -0.5 puts its top at height 0.
    ground.transform()->SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>()->SetSize({40, 1, 40});
    auto& capsule = *root.AddComponent<CapsuleCollider>();
    capsule.SetHeight(1.8f);
    capsule.SetRadius(0.3f);
    // Half of the height of 1.8, so the bottom of the capsule rests at the root's own position.
    capsule.SetCenter({0, 0.9f, 0});
    root.AddComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezeRotation);
    clips.AddClip(ClipLibrary::Get(ClipLibrary::kWalk));
    clips.AddClip(ClipLibrary::Get(ClipLibrary::kIdle));
    clips.Play(ClipLibrary::kIdle);
    figure.gameObject()->AddComponent<Ragdoll>();
    blend = figure.gameObject()->AddComponent<RagdollSmothToAnimation>();
    controller = figure.gameObject()->AddComponent<RagdollController>();
    controller->parentTf = root.transform();
    controller->rootTf = figure.bone(B::Hips);
    controller->toeTfs = {figure.bone(B::FootL), figure.bone(B::FootR)};
    controller->dirTfs = {figure.bone(B::Hips), figure.bone(B::Neck)};
    // Called here once the transforms above are set.
    controller->Awake();
    // Gives the idle clip some time, so each test starts from a playing animation.
    t.StepSeconds(0.2f);
  }

  sv::test::TestApp t;
  // The order of these members matters: the app must exist before objects are created, the figure
  // needs the root as its parent, and the animation needs the figure.
  GameObject& root = *GameObject::Create("Player");
  Figure& figure = Figure::Create("Body", {}, root.transform());
  Animation& clips = *figure.gameObject()->AddComponent<Animation>();
  RagdollSmothToAnimation* blend = nullptr;
  RagdollController* controller = nullptr;
};

TEST_F(RagdollKit, DyingFreesTheBodyWithAPushAndParksTheRoot) {
  controller->OnChangeState();
  EXPECT_TRUE(controller->isDie);
  EXPECT_TRUE(controller->IsRagdoll());
  // A kinematic body with a trigger collider neither falls nor bumps into the loose limbs, so the
  // root stays parked.
  EXPECT_TRUE(root.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_TRUE(root.GetComponent<Collider>()->isTrigger());
  EXPECT_FALSE(clips.isPlaying());
  EXPECT_TRUE(Debug::Contains("on die...."));
  EXPECT_EQ(controller->oldRootPos, figure.bone(B::Hips)->position());
  Rigidbody* hips = figure.GetComponent<Ragdoll>()->body(B::Hips);
  ASSERT_NE(hips, nullptr);
  // The push shows in the velocity only once physics has stepped.
  t.Step(2);  // past the next physics step
  EXPECT_GT(hips->velocity().z, 2);
  EXPECT_GT(hips->velocity().y, 0.5f);
}

TEST_F(RagdollKit, RevivalPutsTheRootUnderTheBodyKeepsThePoseAndBlendsIntoTheWalk) {
  controller->OnChangeState();
  // Time for the body to fall. The places below must be read before the revival, which moves the
  // root.
  t.StepSeconds(3);
  const Vector3 lying = figure.bone(B::Hips)->position();
  const Vector3 feet = (figure.bone(B::FootL)->position() + figure.bone(B::FootR)->position()) / 2;
  Vector3 heading = figure.bone(B::Neck)->position() - lying;
  // Flattened because the root turns about the vertical axis only; the height between hips and
  // neck must not count.
  heading.y = 0;
  int blendsOver = 0;
  blend->delegate_SmoothRagdollOver = [&] { ++blendsOver; };

  controller->OnChangeState();
  EXPECT_FALSE(controller->isDie);
  EXPECT_FALSE(controller->IsRagdoll());
  EXPECT_FALSE(root.GetComponent<Rigidbody>()->isKinematic());
  EXPECT_LT(Vector3::Distance(root.transform()->position(), feet), 1e-4f);
  const Vector3 rootForward = root.transform()->rotation() * Vector3{0, 0, 1};
  // A dot product above 0.999 allows a turn of about 2.6 degrees between the root and the line
  // from hips to neck.
  EXPECT_GT(Vector3::Dot(rootForward, heading.normalized()), 0.999f);
  // The root has just moved and turned, which would drag the bones along unless their places were
  // restored afterwards.
  EXPECT_LT(Vector3::Distance(figure.bone(B::Hips)->position(), lying), 1e-4f)
      << "the body stays where it lay";
  EXPECT_TRUE(clips.IsPlaying(ClipLibrary::kWalk));
  EXPECT_FALSE(controller->IsSmoothRagdollToAnimationOver());

  t.Step();
  EXPECT_LT(Vector3::Distance(figure.bone(B::Hips)->position(), lying), 0.05f)
      << "the first frame of the blend starts from the fallen pose";
  t.StepSeconds(1.0f);
  // About one second in, the blend must still run; after a further 1.2 seconds it must be over.
  // Its length therefore lies between those marks.
  EXPECT_FALSE(controller->IsSmoothRagdollToAnimationOver());
  EXPECT_EQ(blendsOver, 0);
  t.StepSeconds(1.2f);
  EXPECT_TRUE(controller->IsSmoothRagdollToAnimationOver());
  EXPECT_EQ(blendsOver, 1);
  t.StepSeconds(0.5f);
  // More time passes to show that the callback is not raised again while the walk goes on.
  EXPECT_EQ(blendsOver, 1);
}

TEST_F(RagdollKit, CrossFadeBlendsOnlyOutOfStillness) {
  blend->CrossFadeAnim(ClipLibrary::kIdle, 1);  // the same clip: nothing
  EXPECT_TRUE(blend->IsSmoothFromRagollOver());
  blend->CrossFadeAnim(ClipLibrary::kWalk, 0.5f);  // another clip: a cross-fade, no bone blend
  EXPECT_TRUE(blend->IsSmoothFromRagollOver());
  // Longer than the fade of 0.5 seconds, so the idle clip has lost its whole weight and stopped.
  t.StepSeconds(0.6f);
  EXPECT_TRUE(clips.IsPlaying(ClipLibrary::kWalk));
  EXPECT_FALSE(clips.IsPlaying(ClipLibrary::kIdle));
  clips.Stop();
  blend->CrossFadeAnim(ClipLibrary::kIdle, 0.5f);  // nothing playing: a bone blend
  EXPECT_FALSE(blend->IsSmoothFromRagollOver());
}

TEST_F(RagdollKit, FollowingTheBodyDoesNothingWhileNotLooseAndMovesOnlyTheRootWhileLoose) {
  const Vector3 before = root.transform()->position();
  controller->UpdateTheParentTf();
  EXPECT_EQ(root.transform()->position(), before);
  // Opens the ragdoll directly, without the change of state that dying goes through.
  controller->OpenRagdoll();
  EXPECT_TRUE(controller->IsRagdoll());
  t.StepSeconds(2);
  const Vector3 lying = figure.bone(B::Hips)->position();
  controller->UpdateTheParentTf();
  EXPECT_NE(root.transform()->position(), before);
  // The root has followed the body, yet the hips must not have moved with it.
  EXPECT_LT(Vector3::Distance(figure.bone(B::Hips)->position(), lying), 1e-4f);
}

TEST(RagdollHeading, TheYawIsTheSignedTurnFromWorldForward) {
  sv::test::TestApp t;
  GameObject& a = *GameObject::Create("a");
  GameObject& b = *GameObject::Create("b");
  auto& controller = *GameObject::Create("c")->AddComponent<RagdollController>();
  // The first object stays at the origin, so the position given to the second is the direction
  // itself.
  controller.dirTfs = {a.transform(), b.transform()};
  const struct {
    Vector3 to;
    float yaw;
  } cases[] = {{{0, 0, 2}, 0}, {{1, 5, 0}, 90}, {{-1, -3, 0}, -90}, {{1, 0, 1}, 45}};
  for (const auto& c : cases) {
    b.transform()->SetPosition(c.to);
    EXPECT_NEAR(controller.RootRotateEulerY(), c.yaw, 1e-3f) << c.to.x << "," << c.to.z;
    EXPECT_EQ(controller.proRootFoward.y, 0);
  }
}

}  // namespace
