/*
 * Checks where three kinds of moving scenery stand after a given time. Each test places a bare
 * object, adds the movement component, fills in its fields before the first frame runs, then steps
 * the app and compares positions. Expected places follow from speed and time, with tolerances for
 * whole-frame steps.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "sports/archery/MoverRotator.h"
#include "sports/archery/TrainMovement.h"
#include "sports/archery/TrignometricMovement.h"
#include "tests/support/TestApp.h"

namespace archery::test {
namespace {

using sv::Vector3;

class PropsTest : public ::testing::Test {
 protected:
  // Serves both as a moving prop and as an end marker; the returned reference belongs to an object
  // in the scene, not to the test.
  sv::Transform& Point(const Vector3& at) {
    auto& point = *sv::GameObject::Create("Point");
    point.transform()->SetPosition(at);
    return *point.transform();
  }

  sv::test::TestApp t;
};

TEST_F(PropsTest, AMoverStartsAtTheFarEndAndWithoutSpeedStaysThere) {
  for (float speed : {0.0f, 1.0f}) {
    sv::Transform& prop = Point({0, 0, 0});
    auto& mover = *prop.gameObject()->AddComponent<MoverRotator>();
    mover.isMovable = true;
    mover.moveSpeed = speed;
    mover.endPos = &Point({4, 0, 0});
    t.Step();
    EXPECT_NEAR(prop.position().x, 4, 0.01f) << speed;
    // Doubled, this wait is pi, half a full swing, which takes the moving prop from 4 to 0.
    t.StepSeconds(3.14159f / 2);  // the swing clock runs at twice the time
    EXPECT_NEAR(prop.position().x, speed == 0 ? 4 : 0, 0.1f) << speed;
  }
}

// The track runs across x: both ends have the same z, which must not count as the end.
TEST_F(PropsTest, TheTrainWaitsThenLoopsAlongItsTrack) {
  sv::Transform& train = Point({-10, 0, 5});
  auto& movement = *train.gameObject()->AddComponent<TrainMovement>();
  movement.target = &Point({10.03f, 0, 5});
  movement.speed = 7;
  movement.waitTime = 1;
  t.StepSeconds(0.9f);
  EXPECT_EQ(train.position().x, -10) << "still waiting";
  float farthest = -10;
  bool cameBack = false;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    t.Step();
    const float x = train.position().x;
    // A drop of more than 5 can only be the jump back to the start, as one frame moves the train 7
    // / 60, about 0.12.
    if (x < farthest - 5) cameBack = true;
    farthest = std::max(farthest, x);
    ASSERT_LE(x, 10.03f + 1e-3f);
  }
  EXPECT_NEAR(farthest, 10.03f, 0.2f);
  EXPECT_TRUE(cameBack) << "the train starts over at the end of the track";
}

TEST_F(PropsTest, ABobbingPropSwingsAboutWhereItStarts) {
  sv::Transform& prop = Point({1, 2, 3});
  auto& bob = *prop.gameObject()->AddComponent<TrignometricMovement>();
  bob.MovementLimit = {0, 0.5f, 0};
  bob.MovementFrequncy = {0, 3.14159f, 0};
  t.Step();
  t.StepSeconds(0.5f);
  // Half a second at pi per second is a quarter of the swing: 2 + 0.5. One second later it is at
  // the opposite end, 2 - 0.5.
  EXPECT_NEAR(prop.position().y, 2.5f, 0.05f);
  EXPECT_EQ(prop.position().x, 1);
  t.StepSeconds(1.0f);
  EXPECT_NEAR(prop.position().y, 1.5f, 0.05f);
}

}  // namespace
}  // namespace archery::test
