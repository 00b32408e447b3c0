#pragma once
#include <cstdint>
#include <random>

#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace sv {

// The one random generator of the engine (a Mersenne Twister). It starts from a seed taken
// from the system; tests and repeatable runs call InitState, after which every draw repeats.
class Random {
 public:
  static void InitState(uint32_t seed);
  // The generator itself, for standard distributions and shuffles that must follow the seed.
  static std::mt19937& Engine();

  // A real in [0, 1], either end included.
  static float value();
  // A real in [a, b] (or [b, a]), either end included.
  static float Range(float a, float b);
  // A whole number in [a, b): b - 1 at most; a when b <= a.
  static int Range(int a, int b);

  static Vector3 insideUnitSphere();
  static Vector2 insideUnitCircle();
  static Vector3 onUnitSphere();
  // A rotation drawn uniformly from all rotations.
  static Quaternion rotation();
  // An opaque colour (unless alpha says otherwise) from hue, saturation and value ranges.
  static Color ColorHSV(float hueMin = 0.0f, float hueMax = 1.0f, float saturationMin = 0.0f,
                        float saturationMax = 1.0f, float valueMin = 0.0f,
                        float valueMax = 1.0f, float alphaMin = 1.0f, float alphaMax = 1.0f);
};

}  // namespace sv
