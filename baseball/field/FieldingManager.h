#pragma once
#include <array>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace baseball {

// The static side of the fielding director: the field's fixed positions that every figure
// reads, the play parameters the rules engine writes while it decides a batted ball (and the
// fielder scripts read a moment later), and the look-ups of where a ray meets a wall.
//
// Field frame: y up, home plate at the origin, +x along the first-base line, +z along the
// third-base line; fair territory is x > 0 and z > 0. Bases are 0 home (the batter's start),
// 1 first, 2 second, 3 third, 4 home as the scoring point.
class FieldingManager {
 public:
  enum class DefensePosition : int {
    Pitcher = 0,
    Catcher = 1,
    FirstBase = 2,
    SecondBase = 3,
    ThirdBase = 4,
    Shortstop = 5,
    LeftField = 6,
    CenterField = 7,
    RightField = 8,
    DefensePositionsCount = 9,
  };
  static constexpr int kPositionCount = 9;
  static constexpr int kBaseCount = 5;
  static constexpr int kDefenseTypeCount = 5;

  using BaseTable = std::array<sv::Vector3, kBaseCount>;
  using Alignment = std::array<sv::Vector3, kPositionCount>;

  static const BaseTable BasePositions;
  static const BaseTable FielderBasePositions;
  static const BaseTable RunnerBasePositions;
  static const BaseTable LeadingPositions;
  static const BaseTable ALittleBitTowardBase;
  // The rounding points of the base path, and by target base the point a rounding run toward
  // that base heads for.
  static const std::array<sv::Vector3, 10> BaseRunningTrajectory;
  static const std::array<int, kBaseCount> Base_Running_Start_Index;
  // One alignment per DefenseType, nine positions each in DefensePosition order.
  static const std::array<Alignment, kDefenseTypeCount> TeamDefensePositions;
  static const sv::Vector3 CatcherPosition;
  static const sv::Vector3 PitchingRubberPos;
  static const sv::Vector3 BatterRightHandedPosition;
  static const sv::Vector3 BatterLeftHandedPosition;

  // Play parameters; they keep their last values until the next batted ball overwrites them.
  static std::array<bool, kBaseCount> currentManOnBase;
  static int iPrimaryFielderForGrounder;
  static bool bSingleIsAGrounder;
  static sv::Vector3 v3FielderDirectionForHardGrounder;
  static sv::Vector3 v3InfielderDirectionForFeigningCatch;
  static int iInfielderForOutfieldSingle;
  static float fTimeToGoForOutfieldSingle;
  static int iPrimaryFielderForHomeRun;
  static int iSecondaryFielderForHomeRun;
  static sv::Quaternion angleDouble;

  static void SetFielderForGroundBall(int iWhichPosition);
  static void SetSingleTypeIsGrounder(bool bGrounder);
  static void SetFielderDirectionForHardGrounder(const sv::Vector3& incomingFielderPosition);
  static void SetFielderDirectionForInfielderFeigningCatch(
      const sv::Vector3& incomingFielderPosition);
  static void SetInfielderToFeignAtOutfieldSingle(int iWhichPosition, float fTime);
  static void SetFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition);
  static void SetSecondaryFielderToPursueHomeRunOrExtraBaseHit(int iWhichPosition);

  // Where a ball hit at `angle` degrees (0 the first-base line, 90 the third-base line) meets
  // the outfield or foul wall; (300, 100, 300) when the ray meets no wall.
  sv::Vector3 GetWallPosAndHeight(float angle) const;
  // Where a ray from `origin` along `dir` meets a wall; (300, 0, 300) when it meets none.
  static sv::Vector3 GetWallPosFromPlayerPosition(const sv::Vector3& origin,
                                                  const sv::Vector3& dir);
  // The ground direction of a hit angle: +x turned toward +z, stopping at +z past 90 degrees
  // and at -z past -90.
  static sv::Vector3 HitDirection(float angle);

  static constexpr const char* kLayerFairWall = "CollisionInFieldWall";
  static constexpr const char* kLayerFoulWall = "CollisionFoulWall";
};

}  // namespace baseball
