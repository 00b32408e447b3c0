/*
 * Tests single tweens from creation to release: how they loop, start, pause, complete and die, and
 * how they depend on their target and the scene. A tween is made through Tweens, set up by chained
 * calls on its handle and advanced as the application steps frames. It is freed when it ends or is
 * killed, unless auto-kill is off, and a handle left over then reaches nothing. Checks part of the
 * way use a linear ease where they need a known position.
 */
#include "platform/log/Debug.h"
#include "tests/platform/tween/TweenFixture.h"

namespace sv::test {
namespace {

TEST_F(TweenTest, LoopsEndWhereTheirKindSays) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  };
  // Yoyo turns round on every other loop, so 2 loops end at 0 and 3 at 10. Restart ends at 10 each
  // time. Incremental starts each loop where the last one ended, so 3 loops reach 30.
  const Case cases[] = {{2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 10}, {2, LoopType::Restart, 10},
                        {3, LoopType::Incremental, 30}, {1, LoopType::Yoyo, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.loops << " loops of kind " << static_cast<int>(c.type));
    // Each case reads its start from the cube, so the end of the case before must be cleared.
    cube->SetPosition({});
    int steps = 0, completes = 0;
    Tweens::MoveX(*cube, 10, 0.5f)
        .SetLoops(c.loops, c.type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // Half a second more than the loops need, to catch an extra loop or a second completion.
    t.StepSeconds(0.5f * c.loops + 0.5f);
    EXPECT_NEAR(X(), c.end, 1e-4);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenTest, AYoyoLoopComesBackHalfWay) {
  // At 0.75 s it has spent 0.5 s going to 10 and 0.25 s of the 0.5 s way back, which leaves it at
  // 5.
  Tweens::MoveX(*cube, 10, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  t.StepSeconds(0.75f);
  EXPECT_NEAR(X(), 5, 0.2f);
}

TEST_F(TweenTest, AKilledTweenNeverCompletes) {
  int completes = 0, kills = 0;
  Tween move = Tweens::MoveX(*cube, 10, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  t.StepSeconds(0.5f);
  move.Kill();
  const float stopped = X();
  t.StepSeconds(1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FLOAT_EQ(X(), stopped);
  EXPECT_FALSE(move.IsActive());
  // Killing with completion would run OnComplete on a live tween, so it is the stricter test of a
  // dead handle.
  move.Kill(true);
  EXPECT_EQ(completes, 0) << "a second kill of a gone tween does nothing";
}

TEST_F(TweenTest, KillingWithCompletionJumpsToTheEnd) {
  int completes = 0;
  Tween move = Tweens::MoveX(*cube, 10, 1).OnComplete([&] { ++completes; });
  t.StepSeconds(0.25f);
  // The end value and OnComplete both come within this call; no frame is stepped before they are
  // checked.
  move.Kill(true);
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(X(), 10);
}

TEST_F(TweenTest, ATweenOnADestroyedObjectIsDroppedSilently) {
  int callbacks = 0;
  Tween move = Tweens::MoveX(*cube, 10, 1)
                   .OnUpdate([&] { ++callbacks; })
                   .OnComplete([&] { ++callbacks; })
                   .OnKill([&] { ++callbacks; });
  int sequenceEnded = 0;
  GameObject* other = GameObject::Create("Other");
  // The first child belongs to `other` and runs until 0.5 s. The second belongs to the cube, which
  // is destroyed before its turn comes.
  Tweens::NewSequence()
      .Append(Tweens::Scale(*other->transform(), 3, 0.5f))
      .Append(Tweens::MoveX(*cube, 1, 0.5f))
      .AppendCallback([&] { ++sequenceEnded; });
  t.StepSeconds(0.25f);
  Object::Destroy(cube->gameObject());
  t.Step();  // the object goes at the end of this frame
  // Taken after the frame in which the object goes, since OnUpdate still counts up to then. From
  // here on none of the three callbacks may run, not even OnKill.
  const int before = callbacks;
  t.StepSeconds(2);
  EXPECT_EQ(callbacks, before);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(sequenceEnded, 1) << "a sequence goes on past a child whose object is gone";
  EXPECT_EQ(other->transform()->localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ATweenReadsItsStartWhenItStarts) {
  Tweens::MoveX(*cube, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
  t.StepSeconds(0.25f);
  EXPECT_FLOAT_EQ(X(), 0) << "still waiting";
  cube->SetPosition({4, 0, 0});
  // One second in all: 0.5 s of delay and half of the tween. A start read on creation would give 5
  // here and not 7.
  t.StepSeconds(0.75f);
  EXPECT_NEAR(X(), 7, 0.2f) << "half way from 4, where it was when the delay ended";
}

TEST_F(TweenTest, RelativeAndFromTweens) {
  cube->SetPosition({2, 0, 0});
  // The end value is an offset from the start: 2 + 3 = 5.
  Tweens::MoveX(*cube, 3, 0.5f).SetRelative();
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(X(), 5);
  // From swaps the ends: the tween runs from 20 back to the 5 where the cube stands.
  Tweens::MoveX(*cube, 20, 0.5f).From();
  EXPECT_FLOAT_EQ(X(), 20) << "a from tween takes its from value at once";
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(X(), 5);
  // With `true` the given value is an offset from the current one, so it starts at 5 + 1 = 6 and
  // returns to 5.
  Tweens::MoveX(*cube, 1, 0.5f).From(true);
  EXPECT_FLOAT_EQ(X(), 6);
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(TweenTest, PausePlayRestartRewindAndBackwards) {
  // Without auto-kill the tween outlives its end, which PlayBackwards and Restart below depend on.
  Tween move = Tweens::MoveX(*cube, 10, 1).SetEase(Ease::Linear).SetAutoKill(false);
  t.StepSeconds(0.5f);
  move.Pause();
  const float paused = X();
  t.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(X(), paused);
  move.Play();
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(X(), 10);
  EXPECT_TRUE(move.IsComplete());
  EXPECT_TRUE(move.IsActive()) << "kept for a restart";
  move.PlayBackwards();
  t.StepSeconds(0.5f);
  EXPECT_NEAR(X(), 5, 0.2f);
  // Half a second would do; playing backwards stops at the start and does not run on below 0.
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(X(), 0);
  move.Restart();
  t.StepSeconds(0.25f);
  EXPECT_NEAR(X(), 2.5f, 0.2f);
  // Goes back to the start at once and leaves the tween paused.
  move.Rewind();
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_FALSE(move.IsPlaying());
  // Sets the value straight away with no frame stepped, at 0.8 s of 1 s, so 8.
  move.Goto(0.8f);
  EXPECT_NEAR(X(), 8, 1e-4);
}

TEST_F(TweenTest, StaleHandlesReachNothing) {
  // Ends after 0.1 s and is freed, so its handle is stale when the second tween is made.
  Tween first = Tweens::MoveX(*cube, 1, 0.1f);
  t.StepSeconds(0.5f);
  EXPECT_FALSE(first.IsActive());
  Tween second = Tweens::MoveX(*cube, 5, 1).SetAutoKill(false);
  first.Kill();
  // Had this delay reached the second tween, the cube could not be at 5 after 1.5 s.
  first.SetDelay(3);
  EXPECT_TRUE(second.IsActive());
  t.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(X(), 5);
}

TEST_F(TweenTest, IdsAndTargetsControlTheirTweens) {
  GameObject* other = GameObject::Create("Other");
  Tween a = Tweens::MoveX(*cube, 10, 1).SetId("tilt");
  Tween b = Tweens::MoveX(*other->transform(), 10, 1).SetId("tilt");
  Tween c = Tweens::Scale(*cube, 2, 1).SetId("grow");
  // The group calls return how many tweens they found, here one on each object.
  EXPECT_EQ(Tweens::Pause("tilt"), 2);
  EXPECT_FALSE(a.IsPlaying() || b.IsPlaying());
  EXPECT_TRUE(c.IsPlaying());
  EXPECT_EQ(Tweens::Play("tilt"), 2);
  EXPECT_TRUE(a.IsPlaying());
  EXPECT_TRUE(Tweens::IsTweening(*cube->gameObject()));
  // `a` and `c` sit on the cube's transform but are found through its game object. `b` shares its
  // id with `a` but not its object, so it survives.
  EXPECT_EQ(Tweens::Kill(*cube->gameObject()), 2) << "an object's tweens are those of its parts";
  EXPECT_FALSE(a.IsActive() || c.IsActive());
  EXPECT_TRUE(b.IsActive());
  // With completion, `b` jumps from where it is to 10 before it is freed.
  EXPECT_EQ(Tweens::Kill("tilt", true), 1);
  EXPECT_FLOAT_EQ(other->transform()->position().x, 10);
  EXPECT_EQ(Tweens::Count(), 0);
  EXPECT_EQ(Tweens::Play("nothing"), 0);
}

TEST_F(TweenTest, RotationModes) {
  Tweens::LocalRotate(*cube, {0, 0, 90}, 0.5f);
  t.StepSeconds(1);
  EXPECT_NEAR(cube->localEulerAngles().z, 90, 1e-3);
  // The turn is added to the start at 90: 90 + 180 = 270 half way, and 450 at the end, which is 90
  // again.
  Tween spin = Tweens::LocalRotate(*cube, {0, 0, 360}, 1, RotateMode::LocalAxisAdd).SetEase(Ease::Linear);
  t.StepSeconds(0.5f);
  EXPECT_NEAR(cube->localEulerAngles().z, 270, 2) << "half a turn on from 90";
  t.StepSeconds(1);
  EXPECT_NEAR(cube->localEulerAngles().z, 90, 1e-2);
  cube->SetLocalEulerAngles({0, 0, 0});
  // This mode runs through the angles as plain numbers, so a quarter of the time gives a quarter
  // of 360.
  Tweens::LocalRotate(*cube, {0, 0, 360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  t.StepSeconds(0.25f);
  EXPECT_NEAR(cube->localEulerAngles().z, 90, 2);
  // The previous spin is still running and would write the same rotation as the next one.
  Tweens::Kill(*cube);
  cube->SetLocalEulerAngles({0, 0, 0});
  Tweens::LocalRotate(*cube, {0, 0, 360}, 1).SetEase(Ease::Linear);
  t.StepSeconds(0.25f);
  EXPECT_NEAR(cube->localEulerAngles().z, 0, 1e-2) << "the shortest way to a full turn is none";
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
  cube->SetLocalPosition({1, 2, 3});
  Tweens::PunchPosition(*cube, {0, 1, 0}, 0.5f);
  t.Step(2);
  EXPECT_GT(cube->localPosition().y, 2) << "first towards the punch";
  t.StepSeconds(1);
  // Compared exactly: the punch must restore the starting position and leave no rounding behind.
  EXPECT_EQ(cube->localPosition(), Vector3(1, 2, 3));
  Tweens::ShakeRotation(*cube, 0.5f);
  // Half way through the shake, where some rotation must be visible.
  t.StepSeconds(0.25f);
  EXPECT_GT(cube->localRotation().eulerAngles().magnitude(), 0);
  t.StepSeconds(0.5f);
  EXPECT_NEAR(Quaternion::Angle(cube->localRotation(), Quaternion::identity()), 0, 1e-2);
}

TEST_F(TweenTest, ValuesByGetterAndSetterAndMaterials) {
  float volume = 1;
  Object* owner = cube;
  // A getter and a setter name no object, so `owner` is passed as the target the tween belongs to.
  Tweens::To([&] { return volume; }, [&](const float& v) { volume = v; }, 0, 0.5f, owner);
  auto material = std::make_shared<Material>();
  Tweens::Fade(material, 0.25f, 0.5f);
  t.StepSeconds(1);
  EXPECT_FLOAT_EQ(volume, 0);
  EXPECT_FLOAT_EQ(material->color.a, 0.25f);
}

TEST_F(TweenTest, BlendableMovesAddUp) {
  Tweens::BlendableLocalMoveBy(*cube, {1, 0, 0}, 0.5f);
  Tweens::BlendableLocalMoveBy(*cube, {0, 2, 0}, 1);
  // Goes down and comes back, so it adds nothing to the final sum.
  Tweens::BlendableLocalMoveBy(*cube, {0, -0.15f, 0}, 0.15f).SetLoops(2, LoopType::Yoyo);
  t.StepSeconds(0.15f);
  EXPECT_LT(cube->localPosition().y, 0.5f) << "the dip pulls down while the rise lifts";
  t.StepSeconds(1.5f);
  // Each tween adds its own change and does not overwrite the others: 1 along x, and 2 plus the
  // cancelled dip along y.
  EXPECT_EQ(cube->localPosition(), Vector3(1, 2, 0));
}

TEST_F(TweenTest, TweensWithoutATargetGoWithTheScene) {
  int ended = 0;
  // Neither this sequence nor the tween below has a target, so loading a scene drops both.
  Tweens::NewSequence().AppendInterval(1).AppendCallback([&] { ++ended; });
  Tweens::To([] { return 0.0f; }, [](const float&) {}, 1, 1);
  GameObject* kept = GameObject::Create("Kept");
  // Keeps the object, and with it the move below, across the scene load.
  Object::DontDestroyOnLoad(kept);
  Tweens::MoveX(*kept->transform(), 5, 1);
  t.LoadScene("next", [](Scene&) {});
  EXPECT_EQ(Tweens::Count(), 1) << "the move of the object that stays goes on";
  t.StepSeconds(1.5f);
  EXPECT_EQ(ended, 0);
  EXPECT_FLOAT_EQ(kept->transform()->position().x, 5);
}

TEST_F(TweenTest, TweensAreFreedAfterTheyEnd) {
  // All 100 drive the same property; a new tween does not replace the ones before it.
  for (int i = 0; i < 100; ++i) Tweens::MoveX(*cube, static_cast<float>(i), 0.1f);
  EXPECT_EQ(Tweens::Count(), 100);
  t.StepSeconds(0.5f);
  EXPECT_EQ(Tweens::Count(), 0);
}

// A plain TEST, because the fixture would start an application.
TEST(TweenWithoutAppTest, MakingATweenWithoutAnApplicationIsRefused) {
  // The log lines are shared by the process, so older ones are cleared to make the match below
  // come from this call.
  Debug::ClearLines();
  Tween nothing = Tweens::NewSequence();
  EXPECT_FALSE(nothing.IsActive());
  EXPECT_TRUE(Debug::Contains("without a running application"));
}

}  // namespace
}  // namespace sv::test
