/*
 * Tests small scene behaviours one at a time, without a tennis court: a random pitch and push, a
 * steady rise, a referee who turns and a finger trail. Each test calls Make, which loads a scene
 * with one subject, lets the test prepare it, adds the component and runs one frame. The test then
 * changes fields, steps time or sends touches, and reads the result from transforms, velocities
 * and active flags.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "sports/tennis/FingerTrail.h"
#include "sports/tennis/MoveUp.h"
#include "sports/tennis/RandomForce.h"
#include "sports/tennis/RandomPitch.h"
#include "sports/tennis/RotateReferee.h"
#include "sports/tennis/TennisBall.h"
#include "tests/support/TestApp.h"

namespace tennis::test {
namespace {

using sv::Vector3;

class SceneEffectsTest : public ::testing::Test {
 protected:
  template <class C>
  C& Make(const std::function<void(sv::GameObject&)>& dress = {}) {
    C* made = nullptr;
    t.LoadScene("effects", [&](sv::Scene&) {
      auto& object = *sv::GameObject::Create("Subject");
      if (dress) dress(object);
      made = object.AddComponent<C>();
    });
    t.Step();
    return *made;
  }
  static sv::GameObject& Ball(const Vector3& at, bool inactive) {
    auto& ball = *sv::GameObject::Create("Ball");
    ball.SetTag(TennisBall::kTag);
    ball.transform()->SetPosition(at);
    ball.AddComponent<TennisBall>()->inactive = inactive;
    return ball;
  }
  sv::test::TestApp t;
};

TEST_F(SceneEffectsTest, RandomPitchSetsAPitchInItsRange) {
  auto& pitch = Make<RandomPitch>([](sv::GameObject& o) { o.AddComponent<sv::AudioSource>(); });
  // The range is narrowed only after the first frame, so Set has to read both ends anew when it is
  // called.
  pitch.min = 0.8f;
  pitch.max = 0.85f;
  for (int i = 0; i < 20; ++i) {
    pitch.Set();
    EXPECT_GE(pitch.source->pitch, 0.8f);
    EXPECT_LE(pitch.source->pitch, 0.85f);
  }
}

TEST_F(SceneEffectsTest, MoveUpRisesAlongItsOwnUp) {
  auto& rise = Make<MoveUp>([](sv::GameObject& o) { o.transform()->SetEulerAngles({0, 0, 90}); });
  rise.speed = 2;
  const Vector3 start = rise.transform()->position();
  t.StepSeconds(1);
  const Vector3 moved = rise.transform()->position() - start;
  EXPECT_NEAR(moved.x, -2, 0.05f) << "tilted onto its side, its up points along -x";
  EXPECT_NEAR(moved.y, 0, 1e-3);
}

TEST_F(SceneEffectsTest, RandomForceThrowsItsBodyOnceWithinItsRange) {
  auto& push = Make<RandomForce>([](sv::GameObject& o) {
    // Gravity is off so that the velocity found later comes from the push and not from falling.
    o.AddComponent<sv::Rigidbody>()->SetUseGravity(false);
  });
  EXPECT_GE(push.force, 0.7f);
  EXPECT_LE(push.force, 1.4f);
  t.Step(3);
  EXPECT_GT(push.gameObject()->GetComponent<sv::Rigidbody>()->velocity().magnitude(), 0);
  for (int i = 0; i < 50; ++i) {
    const float r = RandomForce::GetRandom();
    EXPECT_TRUE(r >= -1 && r <= 1) << r;
  }
}

TEST_F(SceneEffectsTest, TheRefereeWatchesTheLastBallInPlayAndStaysUpright) {
  // Seen from the origin, the last ball in play lies at z = 5 and 7 up; with the height left out,
  // the direction to it is straight along z. The first ball would turn the referee to -x and the
  // one out of play to +x.
  auto& referee = Make<RotateReferee>([](sv::GameObject&) {
    Ball({-5, 3, 0}, false);
    Ball({0, 7, 5}, false);
    Ball({5, 0, 0}, true);  // out of play
  });
  t.Step();
  const Vector3 forward = referee.transform()->forward();
  EXPECT_NEAR(forward.z, 1, 1e-4) << "facing the last ball in play, at its own height";
  EXPECT_NEAR(forward.y, 0, 1e-4);
}

TEST_F(SceneEffectsTest, WithNoBallInPlayTheRefereeKeepsItsDirection) {
  auto& referee = Make<RotateReferee>([](sv::GameObject& o) {
    // A quarter turn about y makes forward point along x. The only ball lies along z, so turning
    // to it would bring forward.x down to 0.
    o.transform()->SetEulerAngles({0, 90, 0});
    Ball({0, 0, 5}, true);
  });
  t.Step();
  EXPECT_NEAR(referee.transform()->forward().x, 1, 1e-4);
}

TEST_F(SceneEffectsTest, TheFingerTrailFollowsAHeldFingerAndGoesWithIt) {
  auto& trail = Make<FingerTrail>([](sv::GameObject& o) {
    for (int i = 0; i < 4; ++i) sv::GameObject::Create("Dot" + std::to_string(i), o.transform());
  });
  // The dots are attached after the component's first frame, so Disable is called to start the
  // touch from a cleared trail.
  for (int i = 0; i < 4; ++i) trail.sprites.push_back(trail.transform()->GetChild(i));
  trail.Disable();
  t.Press({100, 100});  // each a frame
  t.Drag({120, 100});
  t.Drag({140, 100});
  // One press and two drags use three of the four dots. The newest position is in the first dot
  // and older ones move back: 140, then 120.
  EXPECT_EQ(trail.index, 3);
  EXPECT_TRUE(trail.sprites[2]->gameObject()->activeSelf());
  EXPECT_FALSE(trail.sprites[3]->gameObject()->activeSelf());
  EXPECT_EQ(trail.sprites[0]->position(), (Vector3{140, 100, 0}));
  EXPECT_EQ(trail.sprites[1]->position(), (Vector3{120, 100, 0}));
  t.Release({140, 100});
  EXPECT_EQ(trail.index, 0);
  for (const auto& sprite : trail.sprites) EXPECT_FALSE(sprite->gameObject()->activeSelf());
}

}  // namespace
}  // namespace tennis::test
