#pragma once
#include <optional>

#include "platform/math/Vector3.h"

namespace soccer {

// The goalkeeper's reading of a shot: where the ball will cross the goal, how that target
// reads to the keeper's blend of dives, when to dive, how hard each hand reaches, and where
// to stand before the kick.
struct KeeperMath {
  static constexpr float kMaxTargetX = 5;
  static constexpr float kMaxTargetY = 3;
  static constexpr float kStillSpeed = 0.001f;
  static constexpr float kHighestReach = 2.5f;

  // Normalised target values, 0 to 1: side (0.5 straight at the keeper), width and height.
  struct Blend {
    float direction = 0.5f, distance = 0, height = 0;
  };
  struct Settings {
    float minDistance = 0.4f, maxDistance = 2.4f, minHeight = 0.3f, maxHeight = 1.8f;
  };

  // Where the ball's line of flight meets the goal plane, clamped to x ±5 and y 0..3; the
  // origin for a ball at rest, the ball's own x and y at the plane's depth for a flight along it.
  static sv::Vector3 PredictTarget(const sv::Vector3& ball, const sv::Vector3& velocity,
                                   const sv::Vector3& planePoint, const sv::Vector3& planeNormal);
  static Blend Evaluate(const sv::Vector3& target, const sv::Vector3& keeper,
                        const Settings& settings);
  static Blend Evaluate(const sv::Vector3& target, const sv::Vector3& keeper) {
    return Evaluate(target, keeper, Settings());
  }
  // The normalised time at which the dive starts, or none while the ball is not yet close
  // enough (or moves away, or the target lies behind it).
  static std::optional<float> DiveStart(float targetZ, float ballZ, float speedZ,
                                        float jumpDuration, float predictFactor);
  // "save center" for a ball nearly straight at the keeper, else "save".
  static const char* DiveState(float distance);
  struct Hands {
    float left = 0, right = 0;
  };
  static Hands HandWeights(float weight, float hitWeight, float direction);
  // The point at depth `keeperZ` on the bisector of the angle the posts make at the ball; none
  // when the ball sits on a post or on the goal line, where no such point exists.
  static std::optional<sv::Vector3> PlaceOnBisector(const sv::Vector3& ball,
                                                    const sv::Vector3& poleLeft,
                                                    const sv::Vector3& poleRight, float keeperZ);
};

}  // namespace soccer
