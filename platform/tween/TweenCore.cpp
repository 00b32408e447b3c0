/*
 * Moves one tween along its timeline and turns the position into an eased value for Apply. Advance
 * uses up the delay, runs Startup once and hands a new position to MoveTo, which goes through
 * Forward or Backward loop by loop; both show their points with RenderLoop. Goto, Rewind and
 * Complete call MoveTo themselves, without waiting out the delay. Killing only sets flags here,
 * down through the children; freeing the core is left to its owner.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sv {

double TweenCore::FullDuration() const {
  if (duration <= 0) return 0;
  return loops < 0 ? std::numeric_limits<double>::infinity() : double(duration) * loops;
}

// A position on a boundary belongs to the loop that begins there, except at the very end: with
// duration 2 and 3 loops, position 4 is loop 2 and position 6 stays loop 2. CompletedLoops caps at
// the full count instead, so it gives 3 there.
int TweenCore::LoopOf(double position) const {
  if (duration <= 0) return std::max(0, loops - 1);
  const int loop = static_cast<int>(std::floor(position / duration));
  return loops < 0 ? loop : std::min(loop, loops - 1);
}

bool TweenCore::IsLastLoop(int loop) const {
  return duration <= 0 || (loops >= 0 && loop >= loops - 1);
}

int TweenCore::CompletedLoops() const {
  if (duration <= 0) return complete_ ? std::max(1, loops) : 0;
  const int done = static_cast<int>(std::floor(position_ / duration));
  return loops < 0 ? done : std::min(done, loops);
}

void TweenCore::Fire(const Callback& callback) {
  if (!callback || killed_) return;
  Callback copy = callback;
  copy();
}

void TweenCore::Advance(double dt) {
  if (killed_ || !playing_) return;
  if (!TargetAlive()) {
    Drop();
    return;
  }
  if (!backwards_ && delayElapsed_ < delay) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay) return;
    // Time past the delay goes into the move: with delay 0.5, 0.25 already elapsed and a dt of
    // 0.5, the tween plays 0.25.
    dt = delayElapsed_ - delay;
    delayElapsed_ = delay;
  }
  EnsureStarted(true);
  if (killed_ || !playing_) return;
  MoveTo(position_ + (backwards_ ? -dt : dt), true);
}

void TweenCore::EnsureStarted(bool events) {
  if (!startupDone_ && TargetAlive()) {
    startupDone_ = true;
    Startup();
  }
  if (events && !started_) {
    started_ = true;
    Fire(onStart);
  }
}

void TweenCore::MoveTo(double to, bool events) {
  to = std::clamp(to, 0.0, FullDuration());
  if (rendered_ && to == position_) return;
  if (to >= position_) {
    Forward(to, events);
  } else {
    Backward(to);
  }
}

void TweenCore::Forward(double to, bool events) {
  int loop = LoopOf(position_);
  int stepsDone = 0;
  firing_ = events;
  // Every boundary crossed is shown, so a long frame skips no loop's end. With duration 1 and 3
  // loops, going from 0.5 to 2.25 shows the ends of loops 0 and 1, then loop 2 at 0.25.
  while (!IsLastLoop(loop) && to >= double(duration) * (loop + 1)) {
    position_ = double(duration) * (loop + 1);
    RenderLoop(loop, duration);
    ++stepsDone;
    ++loop;
    if (loopType != LoopType::Yoyo) {
      firing_ = false;
      RenderLoop(loop, 0);
      OnLoopRestart();
      firing_ = events;
    }
  }
  position_ = to;
  RenderLoop(loop, to - double(duration) * loop);
  firing_ = false;
  const bool atEnd = loops >= 0 && to >= FullDuration();
  if (events) {
    Fire(onUpdate);
    for (int i = 0; i < stepsDone; ++i) Fire(onStepComplete);
  }
  // onUpdate or onStepComplete may just have killed the tween; complete_ keeps the ending from
  // being announced twice.
  if (!atEnd || complete_ || killed_) return;
  complete_ = true;
  if (events) {
    Fire(onStepComplete);
    Fire(onComplete);
  }
  if (owner) return;
  playing_ = false;
  if (events && autoKill) Kill();
}

void TweenCore::Backward(double to) {
  int loop = LoopOf(position_);
  while (loop > 0 && to < double(duration) * loop) {
    position_ = double(duration) * loop;
    RenderLoop(loop, 0);
    --loop;
    if (loopType != LoopType::Yoyo) RenderLoop(loop, duration);
  }
  position_ = to;
  RenderLoop(loop, to - double(duration) * loop);
  complete_ = false;
  if (!owner && to <= 0) playing_ = false;
}

void TweenCore::RenderLoop(int loop, double localTime) {
  rendered_ = true;
  float t = duration > 0 ? static_cast<float>(localTime / duration) : 1.0f;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
  const float eased = curve ? curve->Evaluate(t) : Easing::Evaluate(ease, t);
  if (TargetAlive()) Apply(eased, loopType == LoopType::Incremental ? loop : 0);
}

void TweenCore::Play() {
  if (killed_) return;
  if (backwards_ ? rendered_ && position_ <= 0 : complete_) return;
  playing_ = true;
}

void TweenCore::Rewind() {
  if (killed_) return;
  backwards_ = false;
  delayElapsed_ = 0;
  // Before Startup no start value has been read, so there is nothing to show.
  if (startupDone_) MoveTo(0, false);
  OnLoopRestart();
  complete_ = false;
  playing_ = false;
}

void TweenCore::Restart(bool includeDelay) {
  if (killed_) return;
  Rewind();
  if (!includeDelay) delayElapsed_ = delay;
  playing_ = true;
}

void TweenCore::Complete() {
  if (killed_ || loops < 0) return;
  delayElapsed_ = delay;
  backwards_ = false;
  EnsureStarted(true);
  MoveTo(FullDuration(), true);
}

void TweenCore::Kill() {
  if (killed_) return;
  Drop();
  if (!onKill) return;
  // Run directly, because Fire stays silent once Drop has set killed_.
  Callback copy = onKill;
  copy();
}

void TweenCore::Drop() {
  killed_ = true;
  playing_ = false;
  ForEachChild([](TweenCore& child) { child.Drop(); });
}

void TweenCore::PlayBackwards() {
  if (killed_) return;
  backwards_ = true;
  playing_ = rendered_ && position_ > 0;
}

void TweenCore::PlayForward() {
  if (killed_) return;
  backwards_ = false;
  if (!complete_) playing_ = true;
}

void TweenCore::Goto(double time, bool andPlay) {
  if (killed_) return;
  delayElapsed_ = delay;
  // onStart stays pending here and fires on the next Advance that gets to play.
  EnsureStarted(false);
  MoveTo(time, false);
  playing_ = andPlay && !complete_;
}

}  // namespace sv
