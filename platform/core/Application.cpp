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
  world_.NotifyQuit();
  Prefs::Save();
}

void Application::AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
  const int order = system->order();
  auto at = std::find_if(systems_.begin(), systems_.end(),
                         [&](const SystemEntry& e) { return e.system->order() > order; });
  systems_.insert(at, {type, std::move(system)});
}

template <class F>
void Application::EachSystem(F&& call) {
  for (size_t i = 0; i < systems_.size(); ++i) call(*systems_[i].system);
}

void Application::Frame(float realDelta) {
  Time::BeginFrame(realDelta);
  Input::BeginFrame();
  // The UI systems claim the pointer afresh every frame, before colliders read it.
  Pointer::SetOverUI(false);
  EachSystem([](EngineSystem& s) { s.AfterInput(); });

  world_.RunStarts();
  while (Time::NextFixedStep()) {
    world_.RunStarts();
    world_.RunFixedUpdate();
    scheduler_.RunAfterFixedStep();
    EachSystem([](EngineSystem& s) { s.FixedStep(Time::fixedDeltaTime()); });
  }
  Time::EndFixedSteps();

  world_.RunStarts();
  world_.RunUpdate();
  scheduler_.RunAfterUpdate();
  EachSystem([](EngineSystem& s) { s.Animate(Time::deltaTime()); });
  world_.RunLateUpdate();
  world_.ProcessDestroyed();
  EachSystem([](EngineSystem& s) { s.Draw(); });
  scheduler_.RunEndOfFrame();
  world_.ProcessDestroyed();
  SceneManager::PerformPendingLoad();
}

void Application::NotifySceneUnloading() {
  EachSystem([](EngineSystem& s) { s.SceneUnloading(); });
}

void Application::NotifySceneLoaded() {
  EachSystem([](EngineSystem& s) { s.SceneLoaded(); });
}

}  // namespace sv
