#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/Routine.h"

namespace sv {

// Runs routines and delayed calls for owners (components). An owner's routines stop when the
// owner calls StopAll (deactivation) and everything of an owner goes with Drop (destruction),
// so nothing here ever runs on behalf of a dead object.
class Scheduler {
 public:
  ~Scheduler();

  // Runs the routine at once up to its first wait.
  Coroutine Start(const void* owner, Routine routine);
  void Stop(int id);
  void StopAll(const void* owner);

  void Invoke(const void* owner, const std::string& name, std::function<void()> call, float delay,
              float repeatRate = -1);
  void CancelInvoke(const void* owner, const std::string& name);
  void CancelInvoke(const void* owner);
  bool IsInvoking(const void* owner, const std::string& name) const;
  bool IsInvoking(const void* owner) const;

  void Drop(const void* owner);
  void Clear();

  // Frame phases.
  void RunAfterFixedStep();
  void RunAfterUpdate();
  void RunEndOfFrame();

  size_t RoutineCount() const;

 private:
  struct Entry {
    Routine::Handle handle;
    std::shared_ptr<RoutineState> state;
    bool stopped = false;
  };
  struct Timer {
    const void* owner;
    std::string name;
    std::function<void()> call;
    double due;
    float repeatRate;
    bool cancelled = false;
  };

  enum class Phase { FixedStep, Update, EndOfFrame };

  bool Resume(size_t index);
  bool IsDue(const Entry& entry, Phase phase) const;
  void RunRoutines(Phase phase);
  void RunTimers();
  void Compact();

  std::vector<Entry> entries_;
  std::vector<Timer> timers_;
  int nextId_ = 1;
  int depth_ = 0;
};

}  // namespace sv
