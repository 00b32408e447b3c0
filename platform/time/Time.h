#pragma once

namespace sv {

// The game's clocks. Scaled time stops under time scale 0; unscaled time does not. During a
// fixed step, deltaTime reads the fixed step as it does on the device.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float maximumDeltaTime();
  static float time();
  static float unscaledTime();
  static float fixedTime();
  static float realtimeSinceStartup();
  static int frameCount();
  static float timeScale();

  static void SetFixedDeltaTime(float step);
  static void SetMaximumDeltaTime(float limit);
  // Global: survives scene loads. Negative scales read as 0.
  static void SetTimeScale(float scale);

  // Driven by the application's frame loop.
  static void Reset();
  static void BeginFrame(float realDelta);
  // Takes one fixed step out of the accumulator when it holds one.
  static bool NextFixedStep();
  static void EndFixedSteps();

  // Precise scaled and unscaled clocks for waits and delayed calls.
  static double timeAsDouble();
  static double unscaledTimeAsDouble();
};

}  // namespace sv
