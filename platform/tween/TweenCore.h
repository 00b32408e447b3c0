#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenId.h"

namespace sv {

enum class LoopType {
  Restart,      // every loop starts again from the start value
  Yoyo,         // odd loops play backwards
  Incremental,  // every loop continues from where the last one ended
};

class SequenceCore;

// The timeline of one tween or sequence: delay, loops, direction, play state and callbacks.
// Subclasses say what a point of the timeline looks like (Apply) and what to read from the
// target when the tween first starts (Startup). The tween system owns every core; sequences
// drive the cores nested in them.
class TweenCore {
 public:
  using Callback = std::function<void()>;
  virtual ~TweenCore() = default;

  // Settings.
  std::string id;
  Ref<Object> target;
  bool hasTarget = false;
  float delay = 0;
  float duration = 0;
  int loops = 1;  // -1 loops without end
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::optional<AnimationCurve> curve;
  bool relative = false;
  bool unscaled = false;
  bool autoKill = true;
  Callback onStart, onUpdate, onStepComplete, onComplete, onKill;
  SequenceCore* owner = nullptr;
  TweenId self;  // where the tween system keeps it

  // One frame of a top-level tween: `dt` of its clock, forward or backward as it plays.
  void Advance(double dt);

  void Play();
  void Pause() { playing_ = false; }
  void Restart(bool includeDelay);
  void Rewind();
  void Complete();
  void Kill();
  // Stops without a callback: the target is gone.
  void Drop();
  void PlayBackwards();
  void PlayForward();
  void Goto(double time, bool andPlay);
  // Turns the tween into one that runs from `endValue` to the target's current value.
  virtual bool MakeFrom(bool isRelative) { return false; }

  bool playing() const { return playing_; }
  bool backwards() const { return backwards_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  bool TargetAlive() const { return !hasTarget || target; }
  double position() const { return position_; }
  double FullDuration() const;
  int CompletedLoops() const;
  virtual void ForEachChild(const std::function<void(TweenCore&)>& visit) {}

  // A sequence drives its children through these.
  bool startupDone() const { return startupDone_; }
  void EnsureStarted(bool events);
  void MoveTo(double to, bool events);

 protected:
  // Reads what the tween starts from; runs once, when the tween first starts.
  virtual void Startup() {}
  // Shows the point `eased` (0 start, 1 end) of loop `loopIndex` (0 unless incremental).
  virtual void Apply(float eased, int loopIndex) = 0;
  // A sequence forgets where it was, so the callbacks of the new loop fire again.
  virtual void OnLoopRestart() {}
  void MarkStartupDone() { startupDone_ = true; }
  // Whether the move being shown may fire callbacks (forward play, not a rewind or a jump).
  bool firing() const { return firing_; }

 private:
  void Forward(double to, bool events);
  void Backward(double to);
  void RenderLoop(int loop, double localTime);
  int LoopOf(double position) const;
  bool IsLastLoop(int loop) const;
  // Runs a callback from a copy, so the callback may replace itself.
  void Fire(const Callback& callback);

  double delayElapsed_ = 0;
  double position_ = 0;
  bool playing_ = true;
  bool backwards_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool startupDone_ = false;
  bool started_ = false;
  bool rendered_ = false;
  bool firing_ = false;
};

}  // namespace sv
