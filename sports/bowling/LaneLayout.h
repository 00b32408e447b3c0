#pragma once
#include <array>

#include "platform/math/Vector3.h"

namespace bowling {

// Where the lane's parts stand, to match the places the controller's rules name: the lane's
// middle, its top at height 0, the deck's end and the ten pin spots.
class LaneLayout {
 public:
  static constexpr float kMiddle = -0.0431917f;  // halfway across the rolling band
  static constexpr float kHalfWidth = 0.525f;     // half the lane's width
  static constexpr float kGutterWidth = 0.26f;
  static constexpr float kGutterFloor = -0.15f;
  static constexpr float kFoulLine = 0.6f;
  static constexpr float kDeckEnd = -10.75f;
  static constexpr float kPitBack = -11.6f;
  static constexpr float kPitFloor = -1.0f;
  static constexpr float kBallRadius = 0.125f;
  static constexpr float kPinRadius = 0.06f;
  static constexpr float kPinHeight = 0.38f;
  static constexpr float kHeadPin = -9.8f;
  static constexpr float kRowSpacing = 0.25f;
  static constexpr float kPinSpacing = 0.28f;

  static sv::Vector3 BallStart() { return {kMiddle, kBallRadius, 0}; }
  // Pins in rows from the head pin: 1; 2 3; 4 5 6; 7 8 9 10.
  static std::array<sv::Vector3, 10> PinSpots();
};

}  // namespace bowling
