/*
 * Keeps one shared set of game clocks behind static getters. BeginFrame advances them once a frame
 * and adds the scaled delta to the accumulator; NextFixedStep is then called until it returns
 * false, each success taking one step out. While inFixedStep is set, time and deltaTime answer
 * with fixed-step values, so EndFixedSteps must follow that loop to bring the frame values back.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace sv {
namespace {

struct Clocks {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  double fixedTime = 0;
  double realtime = 0;
  double accumulator = 0;
  int frameCount = 0;
  bool inFixedStep = false;
};

Clocks& C() {
  static Clocks clocks;
  return clocks;
}

}  // namespace

float Time::deltaTime() { return C().inFixedStep ? C().fixedDeltaTime : C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return C().fixedDeltaTime; }
float Time::maximumDeltaTime() { return C().maximumDeltaTime; }
float Time::time() { return static_cast<float>(C().inFixedStep ? C().fixedTime : C().time); }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::fixedTime() { return static_cast<float>(C().fixedTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().realtime); }
int Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
// Reads the frame clock even during a fixed step, unlike time().
double Time::timeAsDouble() { return C().time; }
double Time::unscaledTimeAsDouble() { return C().unscaledTime; }

// The floor matters: with a step of 0, NextFixedStep would take nothing out and return true
// forever.
void Time::SetFixedDeltaTime(float step) { C().fixedDeltaTime = std::max(step, 0.0001f); }
void Time::SetMaximumDeltaTime(float limit) { C().maximumDeltaTime = std::max(limit, 0.0001f); }
void Time::SetTimeScale(float scale) { C().timeScale = std::max(scale, 0.0f); }

void Time::Reset() { C() = Clocks{}; }

void Time::RestoreSettings() {
  const Clocks project;
  Clocks& c = C();
  c.fixedDeltaTime = project.fixedDeltaTime;
  c.maximumDeltaTime = project.maximumDeltaTime;
  c.timeScale = project.timeScale;
}

void Time::BeginFrame(float realDelta) {
  Clocks& c = C();
  realDelta = std::max(realDelta, 0.0f);
  c.realtime += realDelta;
  // Under the default cap a hitch of 0.5 s counts as 1/3 s here, while realtime takes it in full.
  c.unscaledDeltaTime = std::min(realDelta, c.maximumDeltaTime);
  c.unscaledTime += c.unscaledDeltaTime;
  c.deltaTime = c.unscaledDeltaTime * c.timeScale;
  c.time += c.deltaTime;
  c.accumulator += c.deltaTime;
  ++c.frameCount;
}

bool Time::NextFixedStep() {
  Clocks& c = C();
  // A small tolerance keeps float steps such as 1/60 against 0.02 from drifting a step late.
  if (c.accumulator + 1e-7 < c.fixedDeltaTime) return false;
  // An accumulator of 0.05 yields two steps of 0.02 and keeps 0.01 for the next frame.
  c.accumulator -= c.fixedDeltaTime;
  c.fixedTime += c.fixedDeltaTime;
  c.inFixedStep = true;
  return true;
}

void Time::EndFixedSteps() { C().inFixedStep = false; }

}  // namespace sv
