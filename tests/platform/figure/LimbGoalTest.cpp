/*
 * Tests the limb goals that pull a figure's hands and feet to world positions. Each test sets a
 * goal with a weight, either on the figure or through an Animator, steps a frame so that it is
 * solved, and measures where the limb ended up. Hands are measured at the grip point and feet at
 * the foot bone. The cases cover goals within reach, beyond it, sweeping across that limit, and
 * partly weighted.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

using B = FigureBone;

Vector3 Palm(const Figure& f) { return f.point(FigurePoint::GripR)->position(); }

// Adds up shoulder to elbow and elbow to palm, so the sum does not change as the elbow bends and
// equals the farthest the palm can get from the shoulder.
float ArmLength(const Figure& f) {
  return Vector3::Distance(f.bone(B::UpperArmR)->position(), f.bone(B::ForearmR)->position()) +
         Vector3::Distance(f.bone(B::ForearmR)->position(), Palm(f));
}

// How far the elbow sits from the shoulder-to-wrist line, toward the figure's back (+) or its
// front (-): an elbow that flips crosses zero.
float ElbowBack(const Figure& f) {
  const Vector3 a = f.bone(B::UpperArmR)->position(), c = Palm(f);
  const Vector3 off =
      Vector3::ProjectOnPlane(f.bone(B::ForearmR)->position() - a, (c - a).normalized());
  // Hanging below the line counts as much as lying behind it: for a figure facing +z, an offset of
  // (0, -0.1, -0.1) gives 0.1 + 0.1 = 0.2.
  return Vector3::Dot(off, f.transform()->forward() * -1.0f) - off.y;
}

class LimbGoal : public ::testing::Test {
 protected:
  TestApp t;
  // Declared after t, because members are built in that order and the app has to be up before
  // Create runs.
  Figure& figure = Figure::Create("keeper");
  Vector3 Shoulder() const { return figure.bone(B::UpperArmR)->position(); }
  Vector3 Hand() const { return Palm(figure); }
};

TEST_F(LimbGoal, AGoalWithinReachPutsTheHandOnIt) {
  auto& animation = *figure.gameObject()->AddComponent<Animation>();
  ClipLibrary::AddTo(animation);
  animation.Play(ClipLibrary::kIdle);
  // World positions fixed before the clip's first frame, so the hand must meet them even if the
  // clip then moves the shoulder.
  const Vector3 goals[] = {
      Shoulder() + Vector3{0.3f, 0.2f, 0.35f}, Shoulder() + Vector3{0.35f, -0.3f, 0.1f},
      Shoulder() + Vector3{-0.2f, 0.45f, 0.2f}, Shoulder() + Vector3{0.1f, -0.5f, -0.1f}};
  for (const Vector3& goal : goals) {
    figure.SetGoal(AvatarIKGoal::RightHand, goal, 1);
    t.Step();
    EXPECT_LT(Vector3::Distance(Hand(), goal), 0.001f)
        << Vector3::Distance(Shoulder(), goal) << " of " << ArmLength(figure);
    // The rest of the figure keeps the clip's pose: the left hand has no goal.
    EXPECT_GT(Vector3::Distance(figure.point(FigurePoint::GripL)->position(), goal), 0.2f);
  }
}

TEST_F(LimbGoal, AGoalOutOfReachStretchesTheArmTowardIt) {
  // About 2.0 units from the shoulder, well beyond the arm.
  const Vector3 goal = Shoulder() + Vector3{1.5f, 0.6f, 1.2f};
  figure.SetGoal(AvatarIKGoal::RightHand, goal, 1);
  t.Step();
  const Vector3 toGoal = (goal - Shoulder()).normalized();
  const Vector3 toHand = Hand() - Shoulder();
  EXPECT_NEAR(toHand.magnitude(), ArmLength(figure), 0.002f) << "straight";
  EXPECT_GT(Vector3::Dot(toHand.normalized(), toGoal), 0.9999f) << "pointing at the goal";
}

TEST_F(LimbGoal, TheElbowNeverFlipsAsTheGoalSweepsAcrossAndOutOfReach) {
  const float reach = ArmLength(figure);
  for (int i = 0; i <= 40; ++i) {
    const float a = Mathf::Deg2Rad * (-60 + i * 4.0f);
    // Runs from 0.6 to 1.08 of the reach while the angle goes from -60 to 100 degrees. The checks
    // below cover steps 0 to 31; at step 32 the goal is at 0.984, where the arm is almost straight
    // and the elbow has hardly any side left to measure.
    const float d = reach * (0.6f + i * 0.012f);
    const Vector3 goal =
        Shoulder() + Vector3{std::sin(a) * 0.5f, std::sin(a) * 0.5f, std::cos(a)}.normalized() * d;
    figure.SetGoal(AvatarIKGoal::RightHand, goal, 1);
    t.Step();
    if (d < reach * 0.98f) {
      EXPECT_LT(Vector3::Distance(Hand(), goal), 0.001f) << i;
      EXPECT_GT(ElbowBack(figure), 0.005f) << "elbow bends back and down at step " << i;
    }
  }
}

TEST_F(LimbGoal, WeightReachesPartWayAndZeroLeavesTheClipsPose) {
  const Vector3 rest = Hand();
  const Vector3 goal = Shoulder() + Vector3{0.2f, 0.1f, 0.4f};
  figure.SetGoal(AvatarIKGoal::RightHand, goal, 0.5f);
  t.Step();
  EXPECT_LT(Vector3::Distance(Hand(), Vector3::Lerp(rest, goal, 0.5f)), 0.001f);
  // No clip poses this figure, yet a second frame solves from the same pose, not its own result.
  t.Step();
  // Solving from its own result would move the hand on to three quarters of the way.
  EXPECT_LT(Vector3::Distance(Hand(), Vector3::Lerp(rest, goal, 0.5f)), 0.001f);
  figure.SetGoal(AvatarIKGoal::RightHand, goal, 0);
  t.Step();
  EXPECT_LT(Vector3::Distance(Hand(), rest), 0.001f);
}

TEST_F(LimbGoal, FootGoalsPlantTheFeetAndAnAnimatorsGoalsAreTheFiguresGoals) {
  auto& animator = *figure.gameObject()->AddComponent<Animator>();
  // A quarter unit up and a little forward, which forces the knee to bend.
  const Vector3 step = figure.bone(B::FootL)->position() + Vector3{0, 0.25f, 0.3f};
  animator.SetIKPosition(AvatarIKGoal::LeftFoot, step);
  animator.SetIKPositionWeight(AvatarIKGoal::LeftFoot, 1);
  t.Step();
  EXPECT_LT(Vector3::Distance(figure.bone(B::FootL)->position(), step), 0.001f);
  EXPECT_GT(
      Vector3::Dot(figure.bone(B::LowerLegL)->position() - figure.bone(B::UpperLegL)->position(),
                   Vector3::forward()),
      0)
      << "the knee bends forward";
  // Set on the figure and read back through the animator without a frame between, the reverse of
  // the foot goal above: both work on the same goals.
  figure.SetGoal(AvatarIKGoal::LeftHand, {0, 1, 1}, 0.7f);
  EXPECT_EQ(animator.GetIKPosition(AvatarIKGoal::LeftHand), Vector3(0, 1, 1));
  EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.7f);
}

}  // namespace
