/*
 * Checks the field's geometry against numbers worked out by hand: directions across a ball's path,
 * hit angles, throw times between bases and the points where a line meets the outer walls. Most of
 * it is plain arithmetic on static functions; only the wall look-ups need an app, a scene with
 * colliders and named layers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "baseball/field/FieldingManager.h"
#include "baseball/field/TrajectoryManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"
#include "tests/support/TestApp.h"

using baseball::FieldingManager;
using baseball::TrajectoryManager;
using sv::Vector3;
using Path = TrajectoryManager::Path;

namespace {

// Compares axis by axis, with a tolerance wide enough for expected values rounded to four
// decimals.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// A wall slab on a named layer.
void Wall(const Vector3& at, const Vector3& size, int layer) {
  // The position is the slab's centre and the size its full extent, so a wall 1 thick at x 100 has
  // its near face at 99.5.
  auto* go = sv::GameObject::Create("wall");
  go->transform()->SetPosition(at);
  go->AddComponent<sv::BoxCollider>()->SetSize(size);
  go->SetLayer(layer);
}

}  // namespace

TEST(FieldSetters, DirectionSettersStoreTheGroundPerpendicular) {
  // The ground vector (x, z) becomes (-z, x) at unit length: 28.33 and 1.94 have length 28.396,
  // giving -0.0683 and 0.9977. Height is dropped, as the 5 in the next call shows.
  FieldingManager::SetFielderDirectionForHardGrounder({28.33f, 0, 1.94f});
  ExpectNear(FieldingManager::v3FielderDirectionForHardGrounder, {-0.0683f, 0, 0.9977f});
  FieldingManager::SetFielderDirectionForInfielderFeigningCatch({0, 5, 10});
  ExpectNear(FieldingManager::v3InfielderDirectionForFeigningCatch, {-1, 0, 0});
  FieldingManager::SetInfielderToFeignAtOutfieldSingle(5, 0.75f);
  EXPECT_EQ(FieldingManager::iInfielderForOutfieldSingle, 5);
  EXPECT_FLOAT_EQ(FieldingManager::fTimeToGoForOutfieldSingle, 0.75f);
}

TEST(FieldGeometry, HitAnglesTurnFromTheFirstBaseLineTowardTheThird) {
  const struct { float angle; Vector3 dir; } cases[] = {
      {0, {1, 0, 0}}, {90, {0, 0, 1}}, {120, {0, 0, 1}}, {45, {0.7071f, 0, 0.7071f}},
      {-30, {0.866f, 0, -0.5f}}, {-200, {0, 0, -1}}};
  // Angles are held between -90 and 90, so 120 gives the same direction as 90, and -200 the same
  // as -90.
  for (const auto& c : cases) ExpectNear(FieldingManager::HitDirection(c.angle), c.dir);
}

TEST(FieldGeometry, ThrowsBetweenEveryPairOfBasesArriveAtSevenSixthsOfTheFlatTime) {
  const auto& bases = FieldingManager::FielderBasePositions;
  const Vector3 hand(0, 1.5f, 0);
  for (int from = 0; from < 4; ++from) {
    for (int to = 0; to < 4; ++to) {
      if (from == to) continue;
      Path path;
      const Vector3 target = bases[to] + Vector3(0, 1, 0);
      const float time = TrajectoryManager::CalculateTrajectory(
          path, bases[from] + hand, target, baseball::EPitchType::Changeup, 1, 20);
      const float flat = std::hypot(bases[to].x - bases[from].x, bases[to].z - bases[from].z);
      // The hand is at 1.5 and the target at 1, yet the time depends on ground distance alone:
      // 24.781 / 20 * 7 / 6 = 1.44556 s.
      EXPECT_NEAR(time, flat / 20 * 7 / 6, 1e-4) << from << "->" << to;
      ExpectNear(path[29], target);
    }
  }
  // Worked by hand: first to second is 24.781 units, third to first 34.746.
  Path path;
  EXPECT_NEAR(TrajectoryManager::CalculateTrajectory(path, bases[1], bases[2],
                                                     baseball::EPitchType::Changeup, 1, 20),
              1.44556f, 1e-4);
  EXPECT_NEAR(TrajectoryManager::CalculateTrajectory(path, bases[3], bases[1],
                                                     baseball::EPitchType::Changeup, 1, 20),
              2.02685f, 1e-4);
}

TEST(FieldGeometry, WallLookUpsHitTheNamedWallsOrGiveTheFarPoints) {
  sv::test::TestApp app;
  // The look-ups find the walls by layer name, so both names must be set before the first one.
  sv::LayerMask::SetLayerName(20, FieldingManager::kLayerFairWall);
  sv::LayerMask::SetLayerName(21, FieldingManager::kLayerFoulWall);
  FieldingManager field;
  app.LoadScene("empty", [](sv::Scene&) {});
  ExpectNear(field.GetWallPosAndHeight(45), {300, 100, 300});
  ExpectNear(FieldingManager::GetWallPosFromPlayerPosition({10, 0, 10}, {1, 0, 1}), {300, 0, 300});

  app.LoadScene("walls", [](sv::Scene&) {
    Wall({100, 2, 0}, {1, 4, 400}, 20);   // fair wall beyond first base, facing home
    Wall({0, 2, 80}, {400, 4, 1}, 21);    // foul wall across the third-base line
    Wall({40, 2, 40}, {2, 4, 2}, 0);      // a block on another layer is not seen
  });
  ExpectNear(field.GetWallPosAndHeight(0), {99.5f, 0.1f, 0});
  ExpectNear(field.GetWallPosAndHeight(120), {0, 0.1f, 79.5f});
  // The diagonal meets the foul wall at z 79.5 before the fair wall at x 99.5. If the block on
  // layer 0 counted, it would stop at 39.
  ExpectNear(field.GetWallPosAndHeight(45), {79.5f, 0.1f, 79.5f});
  ExpectNear(FieldingManager::GetWallPosFromPlayerPosition({10, 1, 0}, {5, 0, 0}), {99.5f, 1.1f, 0});
  // Facing away from the fair wall there is nothing to hit, so the far point comes back.
  ExpectNear(FieldingManager::GetWallPosFromPlayerPosition({10, 1, 0}, {-1, 0, 0}), {300, 0, 300});
}
