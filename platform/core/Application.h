#pragma once
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/World.h"
#include "platform/time/Scheduler.h"

namespace sv {

// The running game: owns the object table, the routines and the engine systems, and runs one
// frame at a time in a fixed order. One exists at a time; it is what the static facades reach.
class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Current();

  // One frame, in the fixed phase order Frame() lists.
  void Frame(float realDelta);

  // Quits after the current frame; OnApplicationQuit runs and the preferences are flushed.
  static void Quit();
  bool quitRequested() const { return quitRequested_; }
  // On the way out: OnApplicationPause(true) if not paused yet, then OnApplicationQuit, and the
  // preferences are flushed.
  void Shutdown();
  // The window was hidden or lost the focus (true) or came back (false): every live component
  // hears OnApplicationPause once per change.
  void SetPaused(bool paused);

  World& world() { return world_; }
  Scheduler& scheduler() { return scheduler_; }

  // The system of that type. The linked rooms' systems exist from the start; another one (a
  // test's stand-in) is made here and runs in its slot, after the slot's own system.
  template <class S>
  S& System() {
    if (S* found = FindSystem<S>()) return *found;
    auto made = std::make_unique<S>();
    S& ref = *made;
    AddSystem(S::kSlot, typeid(S), std::move(made));
    return ref;
  }
  template <class S>
  S* FindSystem() {
    for (auto& entry : systems_) {
      if (entry.type == typeid(S)) return static_cast<S*>(entry.system.get());
    }
    return nullptr;
  }

  void NotifySceneUnloading();
  // The project's settings again: the clocks' and every system's.
  void RestoreSettings();
  void NotifySceneLoaded();

 private:
  struct SystemEntry {
    SystemSlot slot;
    std::type_index type;
    std::unique_ptr<EngineSystem> system;
  };
  template <class F>
  void EachSystem(F&& call);
  void AddSystem(SystemSlot slot, std::type_index type, std::unique_ptr<EngineSystem> system);
  void FixedStep();

  Scheduler scheduler_;
  World world_{scheduler_};
  std::vector<SystemEntry> systems_;
  bool quitRequested_ = false;
  bool paused_ = false;
  bool shutDown_ = false;
};

}  // namespace sv
