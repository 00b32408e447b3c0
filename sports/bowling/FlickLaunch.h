#pragma once
#include <optional>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace bowling {

// What the finger did between touching the lane above the slide strip and lifting.
struct Flick {
  sv::Vector2 start;
  sv::Vector2 end;
  int startMs = 0;  // when the finger went down
  int endMs = 0;    // when it was lifted
  int nowMs = 0;    // the frame that throws
  float maxX = 0;   // the finger's largest and smallest x on the way
  float minX = 0;
};

// The throw a flick makes: a force given once, and the spin about the lane axis that curls the
// ball on the far part of the lane.
struct Launch {
  sv::Vector3 force;
  float spin = 0;
};

// The flick read: the speed of the finger up the screen sets the forward force, its sideways
// travel a sideways force, and a finger path that bulges to one side a hook.
class FlickLaunch {
 public:
  static constexpr float kMinForwardForce = 160;
  static constexpr float kMaxForwardForce = 560;
  static constexpr float kMaxHorizontalForce = 24;
  static constexpr float kNaturalSpin = 0.02f;
  static constexpr float kMinHookSpin = 0.8f;
  static constexpr float kMaxHookSpin = 1.7f;
  static constexpr int kShortestMs = 30;
  static constexpr int kLongestMs = 2000;
  static constexpr float kLeastRise = 36;      // pixels of an 800-pixel-high screen
  static constexpr float kBulgeThreshold = 56;  // pixels of a 480-pixel-wide screen
  static constexpr float kBulgeMargin = 32;

  // Whether a lift at `end` after a touch at `start` is a flick at all: the finger went up by
  // more than the least rise.
  static bool Rises(sv::Vector2 start, sv::Vector2 end, float screenHeight);
  // The throw, or none when the flick went down or lasted too long. `spin` is the spin the ball
  // had: a flick straight up keeps it.
  static std::optional<Launch> Compute(const Flick& flick, float screenWidth, float spin);

 private:
  static float ForwardForce(float dy, float dt);
  static float Sideways(const Flick& flick, float dt, float screenWidth, float& spin);
};

}  // namespace bowling
