/*
 * Supplies the fixed geometry and the shared play parameters of the fielding director, and finds
 * where a ray meets a wall. The position tables are constants indexed by base number or defensive
 * position. The parameters are plain statics: the setters store what was decided about a batted
 * ball, and the director's fielding scripts read it back when they hand out orders, so the setters
 * have to run first. Both wall look-ups share one ray cast and differ in origin, direction and
 * fallback point.
 */
#include "baseball/field/FieldingManager.h"

#include <algorithm>

#include "platform/math/Mathf.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace baseball {

namespace {

using sv::Vector3;

constexpr float kWallRayLength = 1000.0f;
// The table positions lie at y = 0, so the ray starts slightly above them instead of running in
// the ground plane. A level ray therefore reports a point 0.1 above its origin.
constexpr float kRayLift = 0.1f;

// In DefensePosition order, pitcher first and right field last. Apart from the three positions on
// the line x = z, the entries are mirror pairs: first base (28.33, 1.94) against third base (1.94,
// 28.33).
const FieldingManager::Alignment kStraightaway = {
    Vector3(11.88f, 0, 11.88f), Vector3(-2.78f, 0, -2.78f), Vector3(28.33f, 0, 1.94f),
    Vector3(33.61f, 0, 19.44f), Vector3(1.94f, 0, 28.33f),  Vector3(19.44f, 0, 33.61f),
    Vector3(25, 0, 70.83f),     Vector3(55.56f, 0, 55.56f), Vector3(70.83f, 0, 25)};

// The horizontal unit vector at right angles to a fielder's start position (p x up).
Vector3 Perpendicular(const Vector3& p) { return Vector3(-p.z, 0, p.x).normalized(); }

bool CastAtWalls(const Vector3& origin, const Vector3& dir, Vector3& point) {
  sv::RaycastHit hit;
  // Only the two wall layers can stop the ray; a collider on another layer in between is passed
  // over.
  const int mask = sv::LayerMask::GetMask({FieldingManager::kLayerFairWall,
                                           FieldingManager::kLayerFoulWall});
  if (!sv::Physics::Raycast(origin + Vector3(0, kRayLift, 0), dir, hit, kWallRayLength, mask)) {
    return false;
  }
  point = hit.point;
  return true;
}

}  // namespace

const FieldingManager::BaseTable FieldingManager::BasePositions = {
    Vector3(0, 0, 0), Vector3(24.79f, 0, 0.22f), Vector3(25, 0, 25), Vector3(0.22f, 0, 24.79f),
    Vector3(0, 0, 0)};
// This copies the table above, so BasePositions must stay defined before it.
const FieldingManager::BaseTable FieldingManager::FielderBasePositions = BasePositions;
const FieldingManager::BaseTable FieldingManager::RunnerBasePositions = {
    Vector3(0, 0, 0), Vector3(24.51f, 0, 0), Vector3(24.2f, 0, 24.2f), Vector3(0, 0, 24.51f),
    Vector3(0.14f, 0, -0.28f)};
const FieldingManager::BaseTable FieldingManager::LeadingPositions = {
    Vector3(0, 0, 0), Vector3(24.79f, 0, 4.17f), Vector3(22.22f, 0, 25),
    Vector3(-1.11f, 0, 22.22f), Vector3(0, 0, 0)};
// Indexed by the base being approached: entry 2 lies just past first, entry 3 just past second,
// entry 4 just past third. They equal points 2, 5 and 8 of BaseRunningTrajectory, so change both
// together.
const FieldingManager::BaseTable FieldingManager::ALittleBitTowardBase = {
    Vector3(0, 0, 0), Vector3(0, 0, 0), Vector3(27.78f, 0, 5.56f), Vector3(19.44f, 0, 27.78f),
    Vector3(-2.78f, 0, 19.44f)};
const std::array<Vector3, 10> FieldingManager::BaseRunningTrajectory = {
    Vector3(19.44f, 0, -2.78f), Vector3(24.51f, 0, 0),      Vector3(27.78f, 0, 5.56f),
    Vector3(27.78f, 0, 19.44f), Vector3(24.86f, 0, 24.86f), Vector3(19.44f, 0, 27.78f),
    Vector3(5.56f, 0, 27.78f),  Vector3(0, 0, 24.51f),      Vector3(-2.78f, 0, 19.44f),
    Vector3(0.14f, 0, -0.28f)};
// A run to second enters the trajectory at point 3, just short of second. A run home enters at
// point 8, just past third, with point 9 as the plate.
const std::array<int, FieldingManager::kBaseCount> FieldingManager::Base_Running_Start_Index = {
    0, 0, 3, 6, 8};
// Fielders are always placed from the Straightaway alignment; the other four repeat it.
const std::array<FieldingManager::Alignment, FieldingManager::kDefenseTypeCount>
    FieldingManager::TeamDefensePositions = {kStraightaway, kStraightaway, kStraightaway,
                                             kStraightaway, kStraightaway};
const Vector3 FieldingManager::CatcherPosition(-1.5f, 0, -1.5f);
const Vector3 FieldingManager::PitchingRubberPos(11.89f, 0, 11.89f);
const Vector3 FieldingManager::BatterRightHandedPosition(-0.65f, 0, 0.35f);
const Vector3 FieldingManager::BatterLeftHandedPosition(0.35f, 0, -0.65f);

std::array<bool, FieldingManager::kBaseCount> FieldingManager::currentManOnBase{};
// Zero is the pitcher's index, not a mark for "nobody", so until a setter runs this names the
// pitcher.
int FieldingManager::iPrimaryFielderForGrounder = 0;
bool FieldingManager::bSingleIsAGrounder = false;
Vector3 FieldingManager::v3FielderDirectionForHardGrounder;
Vector3 FieldingManager::v3InfielderDirectionForFeigningCatch;
int FieldingManager::iInfielderForOutfieldSingle = 0;
float FieldingManager::fTimeToGoForOutfieldSingle = 0.0f;
int FieldingManager::iPrimaryFielderForHomeRun = 0;
int FieldingManager::iSecondaryFielderForHomeRun = 0;
sv::Quaternion FieldingManager::angleDouble = sv::Quaternion::identity();

void FieldingManager::SetFielderForGroundBall(int iWhichPosition) {
  iPrimaryFielderForGrounder = iWhichPosition;
}

void FieldingManager::SetSingleTypeIsGrounder(bool bGrounder) { bSingleIsAGrounder = bGrounder; }

// First base at (28.33, 0, 1.94) gives about (-0.07, 0, 1.00): a quarter turn from +x toward +z.
void FieldingManager::SetFielderDirectionForHardGrounder(const Vector3& incomingFielderPosition) {
  v3FielderDirectionForHardGrounder = Perpendicular(incomingFielderPosition);
}

void FieldingManager::SetFielderDirectionForInfielderFeigningCatch(
    const Vector3& incomingFielderPosition) {
  v3InfielderDirectionForFeigningCatch = Perpendicular(incomingFielderPosition);
}

void FieldingManager::SetInfielderToFeignAtOutfieldSingle(int iWhichPosition, float fTime) {
  iInfielderForOutfieldSingle = iWhichPosition;
  fTimeToGoForOutfieldSingle = fTime;
}

void FieldingManager::SetFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition) {
  iPrimaryFielderForHomeRun = iWhichPosition;
}

void FieldingManager::SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition) {
  iSecondaryFielderForHomeRun = iWhichPosition;
}

// Clamping keeps x from going negative: 45 gives about (0.71, 0, 0.71), while 120 is cut to 90 and
// gives (0, 0, 1).
Vector3 FieldingManager::HitDirection(float angle) {
  const float radians = std::clamp(angle * sv::Mathf::Deg2Rad, -sv::Mathf::PI / 2, sv::Mathf::PI / 2);
  return Vector3(std::cos(radians), 0, std::sin(radians));
}

Vector3 FieldingManager::GetWallPosAndHeight(float angle) const {
  Vector3 point;
  if (CastAtWalls(BasePositions[0], HitDirection(angle), point)) return point;
  return Vector3(300, 100, 300);
}

// The direction is normalized here, so callers may pass one of any length, such as the difference
// of two points.
Vector3 FieldingManager::GetWallPosFromPlayerPosition(const Vector3& origin, const Vector3& dir) {
  Vector3 point;
  if (CastAtWalls(origin, dir.normalized(), point)) return point;
  return Vector3(300, 0, 300);
}

}  // namespace baseball
