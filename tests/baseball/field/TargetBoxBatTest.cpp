/*
 * Checks how TargetBox turns aim zones into world points and back, and the angles, timing and
 * coordinate frame of Bat. The tests of a component create it through Make and call it directly;
 * only the swing test steps the clock. The bat's matrix takes world points into a frame with its
 * origin at the pivot and its x along the bat. The last test checks the swing blend weight against
 * a table of aim points.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "baseball/field/Bat.h"
#include "baseball/field/TargetBox.h"
#include "baseball/field/TrajectoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "tests/support/TestApp.h"

using baseball::Bat;
using baseball::TargetBox;
using sv::Vector3;

namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

template <class T>
T* Make(sv::test::TestApp& app, const char* name) {
  T* made = nullptr;
  app.LoadScene(name, [&](sv::Scene&) { made = sv::GameObject::Create(name)->AddComponent<T>(); });
  return made;
}

}  // namespace

TEST(TargetBox, AimPointsAndTheSteeperReadBack) {
  sv::test::TestApp app;
  auto* box = Make<TargetBox>(app, "box");
  ExpectNear(box->CalculateTargetWorldPoint(2, 2), {0, 0, 0});
  ExpectNear(box->CalculateTargetWorldPoint(0, 0), {-0.5f, -0.5f, 0});
  ExpectNear(box->CalculateTargetWorldPoint(4, 4), {0.5f, 0.5f, 0});
  // Reading back adds 5 per unit of offset to the middle zone 2 and clamps to 0 to 4: 0.25 gives 2
  // + 1.25 = 3.25, and 0.4 already reaches 4. Aiming moves 0.25 per zone, so the read is a quarter
  // steeper.
  const struct { float x, zone; } reads[] = {{0.25f, 3.25f}, {0.4f, 4}, {1, 4}, {-1, 0}, {0, 2}};
  for (const auto& r : reads) EXPECT_NEAR(box->GetHorizontalPos({r.x, 0, 0}), r.zone, 1e-5) << r.x;
  EXPECT_NEAR(box->GetVerticalPos({0, -0.1f, 0}), 1.5f, 1e-5);

  // Placed, turned and stretched: zone 4 lands 2 x W / 2 from the centre and reads back as 4.
  box->transform()->SetPosition({0.3f, 0.8f, 0.3f});
  box->transform()->SetLocalEulerAngles({0, -45, 0});
  box->transform()->SetLocalScale({2, 1, 1});
  const Vector3 edge = box->CalculateTargetWorldPoint(4, 2);
  EXPECT_NEAR((edge - Vector3(0.3f, 0.8f, 0.3f)).magnitude(), 1.0f, 1e-5);
  EXPECT_NEAR(box->GetHorizontalPos(edge), 4, 1e-5);
  // Not a round trip: zone 1 aims at -0.25 of the width, which reads back as 2 - 1.25 = 0.75, and
  // zone 3 reads as 3.25.
  EXPECT_NEAR(box->GetHorizontalPos(box->CalculateTargetWorldPoint(1, 3)), 0.75f, 1e-4);
  EXPECT_NEAR(box->GetVerticalPos(box->CalculateTargetWorldPoint(1, 3)), 3.25f, 1e-4);
}

TEST(Bat, SwingArcBuntAndNormal) {
  sv::test::TestApp app;
  auto* bat = Make<Bat>(app, "bat");
  bat->angleCurve = sv::AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(bat->GetAngleForTime(0), bat->startAngle);
  EXPECT_FLOAT_EQ(bat->GetAngleForTime(bat->swingTime), bat->endAngle);
  EXPECT_FLOAT_EQ(bat->GetAngleForTime(5), bat->endAngle);
  EXPECT_NEAR(bat->GetAngleForTime(bat->swingTime / 2), (bat->startAngle + bat->endAngle) / 2, 1e-3);
  EXPECT_FLOAT_EQ(bat->GetNormalAngle(30), 60);
  bat->SetHandedness(baseball::EHandedness::Left);
  EXPECT_FLOAT_EQ(bat->GetNormalAngle(30), 240);
  bat->SetHandedness(baseball::EHandedness::Both);
  EXPECT_FLOAT_EQ(bat->handednessMultiplier(), 1);

  // The bunt holds one angle and takes effect before a frame is stepped. StartSwing replaces it,
  // and the duration goes back to swingTime.
  bat->StartBunt();
  EXPECT_FLOAT_EQ(bat->Duration(), 10);
  EXPECT_FLOAT_EQ(bat->GetAngleForTime(0.1f), bat->buntAngle);
  EXPECT_FLOAT_EQ(bat->CurrentAngle(), bat->buntAngle);
  bat->StartSwing();
  EXPECT_FLOAT_EQ(bat->Duration(), bat->swingTime);

  // The swing turns the pivot through the arc on the clock and stops at its end.
  app.Step(3);
  // The arc may run either way, so min and max bound it whichever end is the start.
  EXPECT_LT(bat->CurrentAngle(), std::max(bat->startAngle, bat->endAngle));
  EXPECT_GT(bat->CurrentAngle(), std::min(bat->startAngle, bat->endAngle));
  app.StepSeconds(1);
  EXPECT_FLOAT_EQ(bat->CurrentAngle(), bat->endAngle);
  // The Euler angle reads back in 0 to 360, so an end angle of -30 would show as 330.
  EXPECT_NEAR(bat->transform()->localEulerAngles().y, std::fmod(bat->endAngle + 360.0f, 360.0f),
              1e-2);
}

TEST(Bat, MatrixCarriesWorldPointsIntoTheBatsFrame) {
  sv::test::TestApp app;
  auto* bat = Make<Bat>(app, "bat");
  bat->transform()->SetPosition({-0.6f, 1, 0.4f});
  // At angle 0 the bat runs along world +x from the pivot; a point 1.5 along it is x 1.5.
  ExpectNear(bat->GetMatrixForAngle(0).MultiplyPoint({0.9f, 1, 0.4f}), {1.5f, 0, 0});
  // Turned 90 about the vertical, the bat's x runs along world -z.
  ExpectNear(bat->GetMatrixForAngle(90).MultiplyPoint({-0.6f, 1, -0.6f}), {1, 0, 0});
  bat->SetHandedness(baseball::EHandedness::Left);
  ExpectNear(bat->GetMatrixForAngle(0).MultiplyPoint({-0.6f, 1, 1.4f}), {0, 0, -1});

  // A ball path straight through the pivot's arc is met by the swing between its samples.
  bat->SetHandedness(baseball::EHandedness::Right);
  // The ball goes from z 2.4 to -1.6 in one second and passes the pivot's z of 0.4 at 0.5, the bat
  // time given. Its x in the bat's frame is 0.4 + 0.6 = 1, inside the hitting part.
  const baseball::TrajectoryManager::Path path = {{0.4f, 1, 2.4f}, {0.4f, 1, -1.6f}};
  Vector3 point;
  float time = 0;
  EXPECT_TRUE(baseball::TrajectoryManager::CalculateCollision(path, 1, bat->GetMatrixForAngle(0),
                                                              0.5f, 0.1f, point, time));
  ExpectNear(point, {0.4f, 1, 0.4f});
}

TEST(Bat, SwingBlendWeightByAimPoint) {
  // Both coordinates count: at y 1, going from x 1 to 2 raises the weight from 0.177 to 0.421,
  // while both points at y 3 give 0.5.
  const struct { float x, y, weight; } cases[] = {
      {2, 2, 0.713f}, {1, 1, 0.177f}, {2, 1, 0.421f}, {3, 2, 0.810f}, {1, 3, 0.5f}, {3, 3, 0.5f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(baseball::CalculateFUpWeight({c.x, c.y}), c.weight, 1e-3) << c.x << "," << c.y;
  }
}
