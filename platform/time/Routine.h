#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace sv {

class Scheduler;

enum class WaitKind { NextFrame, Seconds, RealSeconds, FixedStep, EndOfFrame, Condition };

// What a suspended routine waits for. Built by the wait functions below and by co_await on a
// started routine.
struct Wait {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> done;
};

Wait NextFrame();
Wait WaitForSeconds(float seconds);
Wait WaitForSecondsRealtime(float seconds);
Wait WaitForFixedUpdate();
Wait WaitForEndOfFrame();
Wait WaitUntil(std::function<bool()> condition);

// Shared between a running routine and whoever holds its handle; `finished` turns true when it
// ends or is stopped.
struct RoutineState {
  bool finished = false;
  int id = 0;
};

// A started routine, as returned by StartCoroutine; co_await on it waits for its end.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool finished() const { return !state_ || state_->finished; }
  int id() const { return state_ ? state_->id : 0; }
  explicit operator bool() const { return state_ != nullptr; }

 private:
  std::shared_ptr<RoutineState> state_;
};

// A routine body: `Routine Fire() { co_await WaitForSeconds(0.5f); ... }`. It does nothing until
// a scheduler starts it; then it runs at once to its first wait.
class Routine {
 public:
  struct promise_type {
    Wait wait;
    Scheduler* scheduler = nullptr;
    const void* owner = nullptr;
    int suspendedFrame = 0;
    double waitUntil = 0;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct Awaiter {
      promise_type* promise;
      Wait wait;
      bool await_ready() const noexcept { return false; }
      void await_suspend(std::coroutine_handle<>) noexcept;
      void await_resume() const noexcept {}
    };
    Awaiter await_transform(Wait wait) { return Awaiter{this, std::move(wait)}; }
    Awaiter await_transform(Coroutine started);
    // Starts a nested routine with the same owner and waits for its end.
    Awaiter await_transform(Routine nested);
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

}  // namespace sv
