#include "platform/core/Application.h"

#include <algorithm>

#include "platform/core/Pointer.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/Time.h"

namespace sv {
namespace {
Application* current = nullptr;
}

Application::Application() {
  current = this;
  Time::Reset();
  Input::Reset();
  Pointer::SetOverUI(false);
  for (const auto& entry : SystemCatalogue::entries()) {
    AddSystem(entry.slot, entry.type, entry.make());
  }
}

Application::~Application() {
  Shutdown();
  // Objects go first so their components can still reach the systems as they leave.
  world_.DestroyAll();
  scheduler_.Clear();
  systems_.clear();
  if (current == this) current = nullptr;
}

Application* Application::Current() { return current; }

void Application::Quit() {
  if (current) current->quitRequested_ = true;
}

void Application::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  SetPaused(true);
  world_.NotifyQuit();
  Prefs::Save();
}

void Application::SetPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  world_.NotifyPause(paused);
}

void Application::AddSystem(SystemSlot slot, std::type_index type,
                            std::unique_ptr<EngineSystem> system) {
  auto at = std::find_if(systems_.begin(), systems_.end(),
                         [&](const SystemEntry& e) { return e.slot > slot; });
  systems_.insert(at, {slot, type, std::move(system)});
}

template <class F>
void Application::EachSystem(F&& call) {
  for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i].system);
}

// The frame's phases, in their one order. Within a phase the systems run by slot.
void Application::Frame(float realDelta) {
  // 1. Input. The UI systems claim the pointer afresh every frame, before colliders read it.
  Time::BeginFrame(realDelta);
  Input::BeginFrame();
  Pointer::SetOverUI(false);
  // 2. Pending starts: nothing reaches a component before its Start.
  world_.RunStarts();
  // 3. UI and pointer events, the ads overlay, the host's queued callbacks.
  EachSystem([](EngineSystem& s) { s.PointerEvents(); });
  // 4. Fixed steps.
  while (Time::NextFixedStep()) FixedStep();
  Time::EndFixedSteps();
  // 5. Update, then the routines and delayed calls that are due.
  world_.RunStarts();
  world_.RunUpdate();
  scheduler_.RunAfterUpdate();
  // 6. Animation, tweens, audio, particles.
  EachSystem([](EngineSystem& s) { s.Animate(Time::deltaTime()); });
  // 7. LateUpdate.
  world_.RunLateUpdate();
  // 8. Destruction, so nothing destroyed is drawn.
  world_.ProcessDestroyed();
  // 9. Drawing, then the routines waiting for the end of the frame.
  EachSystem([](EngineSystem& s) { s.Draw(); });
  scheduler_.RunEndOfFrame();
  world_.ProcessDestroyed();
  // 10. A requested scene load.
  SceneManager::PerformPendingLoad();
}

// FixedUpdate, the physics step with its contact callbacks, then the routines waiting for the
// fixed step, which see the step's result.
void Application::FixedStep() {
  world_.RunStarts();
  world_.RunFixedUpdate();
  EachSystem([](EngineSystem& s) { s.FixedStep(Time::fixedDeltaTime()); });
  scheduler_.RunAfterFixedStep();
}

void Application::NotifySceneUnloading() {
  EachSystem([](EngineSystem& s) { s.SceneUnloading(); });
}

void Application::RestoreSettings() {
  Time::RestoreSettings();
  EachSystem([](EngineSystem& s) { s.RestoreSettings(); });
}

void Application::NotifySceneLoaded() {
  EachSystem([](EngineSystem& s) { s.SceneLoaded(); });
}

}  // namespace sv
