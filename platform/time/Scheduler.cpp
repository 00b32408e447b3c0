/*
 * Drives coroutines and named timers from three entry points, one for each frame phase, with
 * owners compared only by address. Start runs a body to its first wait; later passes resume the
 * entries whose wait IsDue accepts in that phase. Stopping and cancelling just set flags, because
 * the lists may be in the middle of a pass; the entries are removed afterwards by Compact and at
 * the end of RunTimers. Frames belong to the scheduler from Start until Compact or Clear destroys
 * them.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/time/Time.h"

namespace sv {

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
  for (auto& entry : entries_) {
    entry.state->finished = true;
    if (entry.handle) entry.handle.destroy();
  }
  entries_.clear();
  timers_.clear();
}

Coroutine Scheduler::Start(const void* owner, Routine routine) {
  if (!routine) return {};
  auto state = std::make_shared<RoutineState>();
  state->id = nextId_++;
  Routine::Handle handle = routine.Release();
  // Set before the first resume, because the body may co_await a nested routine at once and that
  // reads both fields.
  handle.promise().scheduler = this;
  handle.promise().owner = owner;
  entries_.push_back({handle, state});
  Resume(entries_.size() - 1);
  return Coroutine(state);
}

bool Scheduler::Resume(size_t index) {
  Routine::Handle handle = entries_[index].handle;
  // Counts resumes in progress, which nest when a routine starts another. Compact does nothing
  // while this is above 0, so `index` still names the same entry after the resume.
  ++depth_;
  handle.resume();
  --depth_;
  // The vector may have grown while the routine ran; look the entry up again.
  Entry& entry = entries_[index];
  if (handle.done()) {
    entry.stopped = true;
    entry.state->finished = true;
  }
  return !entry.stopped;
}

void Scheduler::Stop(int id) {
  for (auto& entry : entries_) {
    if (entry.state->id == id) {
      entry.stopped = true;
      entry.state->finished = true;
    }
  }
}

void Scheduler::StopAll(const void* owner) {
  for (auto& entry : entries_) {
    if (entry.handle.promise().owner == owner) {
      entry.stopped = true;
      entry.state->finished = true;
    }
  }
}

void Scheduler::Invoke(const void* owner, const std::string& name, std::function<void()> call,
                       float delay, float repeatRate) {
  timers_.push_back({owner, name, std::move(call), Time::timeAsDouble() + std::max(delay, 0.0f),
                     repeatRate});
}

void Scheduler::CancelInvoke(const void* owner, const std::string& name) {
  for (auto& timer : timers_) {
    if (timer.owner == owner && timer.name == name) timer.cancelled = true;
  }
}

void Scheduler::CancelInvoke(const void* owner) {
  for (auto& timer : timers_) {
    if (timer.owner == owner) timer.cancelled = true;
  }
}

bool Scheduler::IsInvoking(const void* owner, const std::string& name) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
    return !t.cancelled && t.owner == owner && t.name == name;
  });
}

bool Scheduler::IsInvoking(const void* owner) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const Timer& t) { return !t.cancelled && t.owner == owner; });
}

void Scheduler::Drop(const void* owner) {
  StopAll(owner);
  CancelInvoke(owner);
  Compact();
}

bool Scheduler::IsDue(const Entry& entry, Phase phase) const {
  if (entry.stopped) return false;
  const auto& promise = entry.handle.promise();
  // FixedStep and EndOfFrame waits skip this test, so a fixed-step routine can run on several
  // steps of one frame. The others resume one frame on at the earliest: suspended in frame 7, due
  // from frame 8, even for a wait of 0 seconds.
  const bool laterFrame = Time::frameCount() > promise.suspendedFrame;
  switch (promise.wait.kind) {
    case WaitKind::FixedStep: return phase == Phase::FixedStep;
    case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
    case WaitKind::NextFrame: return phase == Phase::Update && laterFrame;
    case WaitKind::Seconds:
      return phase == Phase::Update && laterFrame && Time::timeAsDouble() >= promise.waitUntil;
    case WaitKind::RealSeconds:
      return phase == Phase::Update && laterFrame &&
             Time::unscaledTimeAsDouble() >= promise.waitUntil;
    case WaitKind::Condition:
      return phase == Phase::Update && laterFrame && promise.wait.done();
  }
  return false;
}

void Scheduler::RunRoutines(Phase phase) {
  // Routines started during this pass wait for a later pass: they already ran to their wait.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    if (IsDue(entries_[i], phase)) Resume(i);
  }
  Compact();
}

void Scheduler::RunTimers() {
  const size_t count = timers_.size();
  for (size_t i = 0; i < count; ++i) {
    if (timers_[i].cancelled || Time::timeAsDouble() < timers_[i].due) continue;
    // Copied, because the call may add timers and so reallocate the list it is stored in.
    std::function<void()> call = timers_[i].call;
    // Settled before the call, so a callback can cancel its own repeat. The next time counts from
    // the due time, not the current one: due 10.0, rate 0.5, run at 10.2 gives 10.5.
    if (timers_[i].repeatRate > 0) timers_[i].due += timers_[i].repeatRate;
    else timers_[i].cancelled = true;
    call();
  }
  std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
}

void Scheduler::RunAfterFixedStep() { RunRoutines(Phase::FixedStep); }

void Scheduler::RunAfterUpdate() {
  // Routines go first, so a timer with no delay that a routine adds here fires in the same frame.
  RunRoutines(Phase::Update);
  RunTimers();
}

void Scheduler::RunEndOfFrame() { RunRoutines(Phase::EndOfFrame); }

void Scheduler::Compact() {
  // A routine frame is destroyed only when no routine is running: a routine may stop itself.
  if (depth_ > 0) return;
  std::erase_if(entries_, [](Entry& entry) {
    if (!entry.stopped) return false;
    entry.handle.destroy();
    return true;
  });
}

size_t Scheduler::RoutineCount() const {
  return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
}

}  // namespace sv
