#pragma once

namespace sv {

// A service room of the engine (physics, drawing, animation, tweens, UI events) plugged into
// the frame loop. Each phase is called on every system by rising order(), then by arrival.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // UI events (which may claim the pointer) run before collider pointer events, and so on.
  virtual int order() const { return 0; }
  // After input is read, before the fixed steps: pointer events for colliders and the UI.
  virtual void AfterInput() {}
  // One fixed step, after FixedUpdate and the routines waiting for it.
  virtual void FixedStep(float step) {}
  // After Update and the routines: animation and tweens advance.
  virtual void Animate(float deltaTime) {}
  virtual void Draw() {}
  virtual void SceneUnloading() {}
  virtual void SceneLoaded() {}
};

}  // namespace sv
