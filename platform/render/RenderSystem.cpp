/*
 * Drives the render phases and holds the process-wide choice of backend. Animate and Draw walk the
 * registered renderers, and Draw then hands the whole system to the current backend. The backend
 * pointers and the request flag are file-level variables, not members of a RenderSystem, so they
 * do not go away with one.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Application.h"
#include "platform/core/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Renderer.h"

namespace sv {

const SystemCatalogue::Registration<RenderSystem> kRegistrationRenderSystem;
namespace {
RenderBackend* currentBackend = nullptr;
RenderBackend* standbyBackend = nullptr;
bool frameRequested = false;

std::optional<Ray> MainCameraRay(Vector2 screen) {
  Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return camera->ScreenPointToRay({screen.x, screen.y, 0.0f});
}
}  // namespace

RenderBackend* RenderBackend::Current() { return currentBackend; }
void RenderBackend::SetCurrent(RenderBackend* backend) { currentBackend = backend; }
void RenderBackend::SetStandby(RenderBackend* backend) { standbyBackend = backend; }
bool RenderBackend::requested() { return frameRequested; }

void RenderBackend::Request() {
  // The standby steps in only when nothing is current. With neither set the flag stays false, so a
  // request that no backend could serve is not left pending.
  if (!currentBackend && standbyBackend) {
    currentBackend = standbyBackend;
    ScreenDraw::SetRecording(true);
  }
  frameRequested = currentBackend != nullptr;
}

RenderSystem::RenderSystem() {
  Pointer::SetRayProvider(MainCameraRay);
  ScreenDraw::Clear();
}

RenderSystem::~RenderSystem() { ScreenDraw::Clear(); }

RenderSystem* RenderSystem::Get() {
  Application* app = Application::Current();
  return app ? &app->System<RenderSystem>() : nullptr;
}

// Leave() goes through here so that disabling a component does not create a system just to be
// removed from it.
RenderSystem* RenderSystem::Find() {
  Application* app = Application::Current();
  return app ? app->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Animate(float deltaTime) {
  for (Renderer* r : renderers.live()) r->Simulate(deltaTime);
}

void RenderSystem::Draw() {
  // This runs before the backend check, so renderers prepare the same way in headless runs.
  for (Renderer* r : renderers.live()) r->PrepareDraw();
  if (!currentBackend) return;
  currentBackend->DrawFrame(*this);
  frameRequested = false;
}

void RenderSystem::SceneUnloading() { settings = RenderSettings(); }

Light* RenderSystem::sun() const {
  for (Light* light : lights.live()) {
    if (light->type == LightType::Directional) return light;
  }
  return nullptr;
}

RenderSettings& RenderSettings::Active() {
  static RenderSettings outside;
  RenderSystem* system = RenderSystem::Get();
  return system ? system->settings : outside;
}

float RenderSettings::Visibility(float distance) const {
  if (!fog) return 1.0f;
  switch (fogMode) {
    case FogMode::Linear:
      // An empty or reversed range would divide by zero or flip the ramp, so it becomes a hard
      // edge at fogEndDistance.
      if (fogEndDistance <= fogStartDistance) return distance < fogEndDistance ? 1.0f : 0.0f;
      // With fog from 100 to 300, a distance of 150 gives (300 - 150) / 200 = 0.75.
      return std::clamp((fogEndDistance - distance) / (fogEndDistance - fogStartDistance), 0.0f, 1.0f);
    case FogMode::Exponential:
      return std::exp(-fogDensity * distance);
    case FogMode::ExponentialSquared:
      // At density 0.01 and distance 50 this gives exp(-0.25), about 0.78, where Exponential gives
      // about 0.61.
      return std::exp(-(fogDensity * distance) * (fogDensity * distance));
  }
  return 1.0f;
}

}  // namespace sv
