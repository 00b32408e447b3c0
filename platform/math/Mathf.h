#pragma once
#include <cmath>
#include <initializer_list>
#include <limits>

namespace sv {

// Scalar helpers in the shape every game script expects. Angles taken by the trigonometric
// functions are radians; the *Angle helpers work in degrees.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest positive float, as scripts compare against it to test for "not zero".
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float f) { return std::fabs(f); }
  static int Abs(int i) { return i < 0 ? -i : i; }
  // Zero counts as positive: Sign(0) is 1.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static float Min(float a, float b) { return a < b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // An empty list gives 0.
  static float Min(std::initializer_list<float> values);
  static int Min(std::initializer_list<int> values);
  static float Max(std::initializer_list<float> values);
  static int Max(std::initializer_list<int> values);

  static float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
  }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a equals b.
  static float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  static float MoveTowards(float current, float target, float maxDelta);
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Critically damped approach of target; velocity carries between calls. A non-positive
  // deltaTime leaves current and velocity as they are.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothStep(float from, float to, float t);

  // t wrapped into [0, length) (also for negative t).
  static float Repeat(float t, float length);
  // t bouncing between 0 and length.
  static float PingPong(float t, float length);
  // Shortest signed difference between two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target);
  static float LerpAngle(float a, float b, float t);
  // Equal within a relative tolerance of 1e-6 (or a few Epsilons near zero).
  static bool Approximately(float a, float b);

  // Halves round to the even neighbour: 0.5 -> 0, 1.5 -> 2, -2.5 -> -2.
  static float Round(float f);
  static int RoundToInt(float f);
  static float Floor(float f) { return std::floor(f); }
  static int FloorToInt(float f);
  static int CeilToInt(float f);

  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // The nearest power of two (the larger one on a tie); 0 for values below 1.
  static int ClosestPowerOfTwo(int value);
  // Smooth 2D gradient noise in [0, 1]; the same point always gives the same value.
  static float PerlinNoise(float x, float y);
};

}  // namespace sv
