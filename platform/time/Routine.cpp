/*
 * Builds the waits a routine can co_await and records them in its promise, where the scheduler
 * reads them to decide when to resume it. Awaiting a started or nested routine turns into a
 * condition on its finished flag. A Routine owns its suspended frame until Release hands it to a
 * scheduler.
 */
#include "platform/time/Routine.h"

#include <exception>
#include <utility>

#include "platform/log/Debug.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Time.h"

namespace sv {

Wait NextFrame() { return {}; }
Wait WaitForSeconds(float seconds) { return {WaitKind::Seconds, seconds, {}}; }
Wait WaitForSecondsRealtime(float seconds) { return {WaitKind::RealSeconds, seconds, {}}; }
Wait WaitForFixedUpdate() { return {WaitKind::FixedStep, 0, {}}; }
Wait WaitForEndOfFrame() { return {WaitKind::EndOfFrame, 0, {}}; }
Wait WaitUntil(std::function<bool()> condition) {
  return {WaitKind::Condition, 0, std::move(condition)};
}
// The exception ends here, so the body goes on to its final suspend and the scheduler sees it as
// done, instead of the exception leaving resume().
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Debug::LogError(std::string("routine failed: ") + e.what());
  } catch (...) {
    Debug::LogError("routine failed");
  }
}

void Routine::promise_type::Awaiter::await_suspend(std::coroutine_handle<>) noexcept {
  promise->suspendedFrame = Time::frameCount();
  // The deadline is an absolute time: 0.5 seconds awaited at 10.0 gives 10.5.
  if (wait.kind == WaitKind::Seconds) promise->waitUntil = Time::timeAsDouble() + wait.seconds;
  if (wait.kind == WaitKind::RealSeconds) {
    promise->waitUntil = Time::unscaledTimeAsDouble() + wait.seconds;
  }
  promise->wait = std::move(wait);
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Coroutine started) {
  return Awaiter{this, WaitUntil([started] { return started.finished(); })};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine nested) {
  // Start runs the nested body to its first wait before the outer one suspends.
  Coroutine started = scheduler ? scheduler->Start(owner, std::move(nested)) : Coroutine{};
  return await_transform(started);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace sv
