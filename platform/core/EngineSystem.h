#pragma once
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace sv {

// Every engine system, in the order each frame phase calls them. This is the one place that
// order is written; it never depends on which system was used first.
enum class SystemSlot {
  Ads,           // the ad overlay claims the pointer first while it covers the game
  CanvasEvents,  // canvas UI pointer events
  Toolkit,       // the 2D toolkit's events, then its screen drawing
  Physics,       // collider pointer events, then the physics step and its contacts
  HostBridge,    // the host activity's queued callbacks
  Animation,     // clips and animators
  Tweens,
  Audio,
  Canvas,        // canvas drawing
  Render,        // particles advance, then the frame is drawn
};

// A service room of the engine (physics, drawing, animation, tweens, UI events) plugged into
// the frame loop. Each class states its slot (static constexpr SystemSlot kSlot) and each
// application makes every registered system up front.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // The UI and pointer events phase, after input and the pending starts.
  virtual void PointerEvents() {}
  // One fixed step, after FixedUpdate.
  virtual void FixedStep(float step) {}
  // After Update, the routines and the delayed calls: animation, tweens, audio, particles.
  virtual void Animate(float deltaTime) {}
  virtual void Draw() {}
  virtual void SceneUnloading() {}
  // Between the old scene's destruction and the new scene's set-up: the system's settings go
  // back to the project's, so no scene inherits what the one before it changed.
  virtual void RestoreSettings() {}
  virtual void SceneLoaded() {}
};

// The systems the linked rooms provide, each made by every application as it starts.
class SystemCatalogue {
 public:
  using Factory = std::function<std::unique_ptr<EngineSystem>()>;
  struct Entry {
    SystemSlot slot;
    std::type_index type;
    Factory make;
  };

  // A room's system registers itself with a namespace-scope SystemCatalogue::Registration in
  // its own source file, so a program that links the room makes it.
  template <class S>
  struct Registration {
    Registration() { Add({S::kSlot, typeid(S), [] { return std::make_unique<S>(); }}); }
  };

  static const std::vector<Entry>& entries();

 private:
  static void Add(Entry entry);
};

}  // namespace sv
