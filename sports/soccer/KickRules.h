#pragma once
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace soccer {

// The free kick's numbers, apart from any scene: the spot ranges and the forward speed by
// distance, the swipe that kicks and the velocity it gives, the screen factors, and the kick and
// bottle budgets of the stored level. The goal's centre is the world origin; spots lie at
// negative z and the ball is kicked toward +z.
class KickRules {
 public:
  static constexpr float kSpeedMin = 18;
  static constexpr float kSpeedMax = 30;
  static constexpr float kDistanceMinZ = 15.10165f;
  static constexpr float kDistanceMaxZ = 20.10165f;
  // The rugby variant's spots lie further out.
  static constexpr float kRugbyDistanceMinZ = 20.10165f;
  static constexpr float kRugbyDistanceMaxZ = 30.10165f;
  static constexpr float kDistanceMaxX = 0.7277527f;
  static constexpr float kBallHeight = 0.16f;
  // The sideways speed is at most this many times the forward speed (an aim about 71 degrees
  // off the line to the goal): beyond it the aim lies almost level with the ball.
  static constexpr float kMaxSideRatio = 3;

  struct Factors {
    float up, down, leftRight, minDistance;
  };
  // Steering and kicking factors for a screen of `width` × `height` pixels.
  static Factors ScreenFactors(float width, float height);

  // The forward speed of a kick from `depth` metres before the goal line.
  static float SpeedAt(float depth, float minZ = kDistanceMinZ, float maxZ = kDistanceMaxZ,
                       float speedMin = kSpeedMin, float speedMax = kSpeedMax);
  // The yaw in degrees that turns the forward axis at a spot (x, z) toward the goal's centre.
  static float YawToGoal(float x, float z);

  // Whether a swipe of `swipe` pixels (from touch-down) is long and upward enough to kick.
  static bool Kicks(sv::Vector2 swipe, float minDistance);
  // The kick's velocity in the ball parent's frame for an aim point `aim` in that frame (its
  // height ignored), a swipe height of `swipeUp` pixels and forward speed `speed`. No velocity
  // for an aim on or behind the ball's depth; the sideways part is held to kMaxSideRatio.
  static std::optional<sv::Vector3> KickVelocity(const sv::Vector3& aim, float swipeUp,
                                                 float factorUp, float speed);

  // Kicks of a stored level: 7, 8, 10 and 5 for levels 0 (and below) to 3, else `sceneValue`.
  static int KicksFor(int level, int sceneValue);
  // Bottles of a stored level 0..6; later levels keep `sceneValue`.
  static int BottlesFor(int level, int sceneValue);
  static constexpr int kTabledBottleLevels = 7;
  // The stored level wrapped into 0..layouts-1 (a negative or too large value from elsewhere).
  static int LayoutIndex(int stored, int layouts);
  // The level stored after a finished one: the next, or 0 after the last layout.
  static int NextLevel(int stored, int layouts);
};

}  // namespace soccer
