/*
 * Checks clips built from figure poses, and the ready-made clip library, by what they do to a
 * figure's bones. Most tests build a figure, give it an Animation holding the clip, play it, write
 * a time into its state and call Sample, so a pose is read at an exact time without stepping
 * frames. The mirroring test works on pose data alone, and the cross-fade test does step frames
 * because its weights change with time.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/core/Transform.h"
#include "platform/figure/ClipLibrary.h"
#include "platform/figure/Figure.h"
#include "platform/figure/FigureBody.h"
#include "platform/figure/PoseClip.h"
#include "tests/support/TestApp.h"

using namespace sv;
using sv::test::TestApp;

namespace {

using B = FigureBone;

// Pairs a figure with its Animation through plain pointers and owns neither. The methods can be
// const because only the pointed-to objects change, yet each call leaves the figure posed at the
// sampled time.
struct Posed {
  Figure* figure;
  Animation* animation;

  // The bone's local Euler angles after posing the clip at `time`.
  Vector3 TurnAt(const std::string& clip, float time, FigureBone bone) const {
    SampleAt(clip, time);
    return figure->bone(bone)->localEulerAngles();
  }
  void SampleAt(const std::string& clip, float time) const {
    // The time is written after Play so that it is the value Sample reads, and Sample poses the
    // bones at once, without waiting for a frame.
    animation->Play(clip);
    (*animation)[clip]->time = time;
    animation->Sample();
  }
};

// The clip is registered under the name it was made with, so TurnAt must be given that same name.
Posed MakePosed(std::shared_ptr<AnimationClip> clip) {
  Figure& figure = Figure::Create("figure");
  auto* animation = figure.gameObject()->AddComponent<Animation>();
  animation->AddClip(std::move(clip));
  return {&figure, animation};
}

// Compares by the shortest way round the circle, so an angle read back as 280 matches a wanted
// -80.
void ExpectTurn(const Vector3& got, const Vector3& want, const char* what) {
  EXPECT_NEAR(Mathf::DeltaAngle(got.x, want.x), 0, 0.05f) << what;
  EXPECT_NEAR(Mathf::DeltaAngle(got.y, want.y), 0, 0.05f) << what;
  EXPECT_NEAR(Mathf::DeltaAngle(got.z, want.z), 0, 0.05f) << what;
}

TEST(PoseClip, SamplesThePosesAtTheirKeysAndEasesBetweenThem) {
  TestApp t;
  const FigurePose reach{{B::UpperArmR, {-80, 0, 0}}, {B::Chest, {0, 30, 0}}};
  const FigurePose bent{{B::UpperArmR, {-40, 0, 20}}, {B::Chest, {0, 30, 0}}};
  // An ease belongs to the key it leads to: Linear shapes the stretch from 0 to 1 s, Smooth the
  // one from 1 to 3 s.
  const Posed posed = MakePosed(PoseClip::Make(
      "reach", {{0, FigurePose()}, {1, reach, Ease::Linear}, {3, bent, Ease::Smooth}}));
  // At 1.5 s the smooth stretch is a quarter done, and 3 * 0.25^2 - 2 * 0.25^3 = 0.15625. The
  // arm's x is then -80 + 40 * 0.15625 = -73.75 and its z 3.125, while the chest stays at 30
  // because both poses hold it there.
  const struct {
    float time;
    Vector3 arm;
    Vector3 chest;
  } cases[] = {
      {0, {0, 0, 0}, {0, 0, 0}},
      {1, {-80, 0, 0}, {0, 30, 0}},
      {3, {-40, 0, 20}, {0, 30, 0}},
      // Linear: half way in time is half way in angle.
      {0.5f, {-40, 0, 0}, {0, 15, 0}},
      // Smooth: half way at the middle, but only 15.625 % of the way a quarter in.
      {2, {-60, 0, 10}, {0, 30, 0}},
      {1.5f, {-80 + 40 * 0.15625f, 0, 20 * 0.15625f}, {0, 30, 0}},
  };
  // The cases are not in time order (3 comes before 0.5), so a pose has to depend on the sampled
  // time alone and not on the sample before it.
  for (const auto& c : cases) {
    ExpectTurn(posed.TurnAt("reach", c.time, B::UpperArmR), c.arm, "arm");
    ExpectTurn(posed.TurnAt("reach", c.time, B::Chest), c.chest, "chest");
    ExpectTurn(posed.TurnAt("reach", c.time, B::UpperArmL), {},
               "a bone no pose turns stays at rest");
  }
}

TEST(PoseClip, EaseInAndOutSpeedUpAndSlowDown) {
  TestApp t;
  const FigurePose bend{{B::SpineLow, {40, 0, 0}}};
  const Posed in = MakePosed(PoseClip::Make("in", {{0, FigurePose()}, {1, bend, Ease::In}}));
  const Posed out = MakePosed(PoseClip::Make("out", {{0, FigurePose()}, {1, bend, Ease::Out}}));
  // Half way in time, easing in has covered 0.5^2 = a quarter of the 40 degrees, and easing out
  // the other three quarters.
  EXPECT_NEAR(in.TurnAt("in", 0.5f, B::SpineLow).x, 10, 0.05f);
  EXPECT_NEAR(out.TurnAt("out", 0.5f, B::SpineLow).x, 30, 0.05f);
}

TEST(PoseClip, TheHipsShiftInHeightsSoOneClipFitsEveryFigure) {
  TestApp t;
  const FigurePose crouch = FigurePose().Shifted({0, -0.1f, 0.05f});
  auto clip = PoseClip::Make("crouch", {{0, FigurePose()}, {1, crouch, Ease::Linear}});
  for (float height : {1.5f, 2.0f}) {
    Figure& figure = Figure::Create("figure", {height});
    auto& animation = *figure.gameObject()->AddComponent<Animation>();
    animation.AddClip(clip);
    // Read before the clip is sampled, since sampling moves the hips.
    const float rest = figure.bone(B::Hips)->position().y;
    animation.Play("crouch");
    animation["crouch"]->time = 1;
    animation.Sample();
    // The shift is a share of the figure's height: the 1.5 figure sinks 0.15 and moves 0.075
    // forward, the 2.0 figure 0.2 and 0.1.
    EXPECT_NEAR(figure.bone(B::Hips)->position().y, rest - 0.1f * height, 1e-4f);
    EXPECT_NEAR(figure.bone(B::Hips)->position().z, 0.05f * height, 1e-4f);
  }
}

TEST(PoseClip, AMirroredPoseTurnsTheOtherSide) {
  const FigurePose right{{B::UpperArmR, {-90, 10, 40}}, {B::Chest, {10, 20, 5}}};
  const FigurePose left = right.Mirrored();
  // Mirroring swaps left and right bones, keeps the turn about x and negates those about y and z.
  // The right arm ends up at rest because the source pose gave the left arm no turn.
  EXPECT_EQ(left.turn(B::UpperArmL), Vector3(-90, -10, -40));
  EXPECT_EQ(left.turn(B::UpperArmR), Vector3());
  EXPECT_EQ(left.turn(B::Chest), Vector3(10, -20, -5));
}

TEST(ClipLibrary, HoldsEveryNamedClipAndEachMovesTheFigure) {
  TestApp t;
  const std::string_view names[] = {
      ClipLibrary::kIdle,        ClipLibrary::kWalk,      ClipLibrary::kRun,
      ClipLibrary::kThrow,       ClipLibrary::kThrowLeft, ClipLibrary::kCatchHigh,
      ClipLibrary::kCatchMiddle, ClipLibrary::kCatchLow,  ClipLibrary::kCatchStretch,
      ClipLibrary::kDive,        ClipLibrary::kSlide,     ClipLibrary::kStance,
      ClipLibrary::kSwingUp,     ClipLibrary::kSwingDown, ClipLibrary::kBunt,
      ClipLibrary::kCelebrate,   ClipLibrary::kBackAway,  ClipLibrary::kHitByPitch,
      ClipLibrary::kFall};
  // Keeps the list above complete: a clip added to the library but not named here fails the test
  // instead of being passed over by the loop.
  EXPECT_EQ(ClipLibrary::All().size(), std::size(names));
  Figure& figure = Figure::Create("figure");
  auto& animation = *figure.gameObject()->AddComponent<Animation>();
  ClipLibrary::AddTo(animation);
  for (std::string_view name : names) {
    auto clip = ClipLibrary::Get(name);
    // Has to stop the test on a missing clip, because the loop below dereferences it for its
    // length.
    ASSERT_TRUE(clip) << name;
    // Some bone turns between the start and the middle of every clip.
    std::vector<Quaternion> start, middle;
    for (float time : {0.0f, clip->length() / 2}) {
      animation.Play(name);
      animation[name]->time = time;
      animation.Sample();
      auto& into = time == 0 ? start : middle;
      for (int b = 0; b < kFigureBoneCount; ++b)
        into.push_back(figure.bone(FigureBones::At(b))->localRotation());
    }
    EXPECT_NE(start, middle) << name;
  }
  EXPECT_FALSE(ClipLibrary::Get("moonwalk"));
  // Loops end where they start.
  for (std::string_view name :
       {ClipLibrary::kIdle, ClipLibrary::kWalk, ClipLibrary::kRun, ClipLibrary::kCelebrate}) {
    EXPECT_EQ(ClipLibrary::Get(name)->wrapMode(), WrapMode::Loop) << name;
  }
}

TEST(ClipLibrary, AGameCrossFadesLibraryClipsUnderItsOwnNames) {
  TestApp t;
  Figure& figure = Figure::Create("figure");
  auto& animation = *figure.gameObject()->AddComponent<Animation>();
  animation.AddClip(ClipLibrary::Get(ClipLibrary::kIdle), "daiji_bushou");
  animation.AddClip(ClipLibrary::Get(ClipLibrary::kRun), "paobu");
  animation.Play("daiji_bushou");
  t.Step();
  animation.CrossFade("paobu", 0.2f);
  t.StepSeconds(0.1f);
  EXPECT_TRUE(animation.IsPlaying("daiji_bushou"));
  // After 0.1 s of a 0.2 s fade the new clip should be at half weight; the tolerance leaves room
  // for the fade not lining up exactly with whole frames.
  EXPECT_NEAR(animation["paobu"]->weight, 0.5f, 0.1f);
  t.StepSeconds(0.2f);
  EXPECT_FALSE(animation.IsPlaying("daiji_bushou"));
  EXPECT_TRUE(animation.IsPlaying("paobu"));
}

}  // namespace
