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
  // Negative scales read as 0.
  static void SetTimeScale(float scale);
  // The fixed step, the frame cap and the time scale go back to the project's values; the
  // clocks run on. A scene load does this before the new scene's set-up.
  static void RestoreSettings();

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
