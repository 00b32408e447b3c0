#pragma once
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Ref.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/ScreenDraw.h"

namespace sv {

class Camera;
class Light;
class Renderer;

// The drawing room's part of the frame: it keeps the enabled cameras, lights and renderers,
// advances particles, and in its Draw() phase (after the UI systems have submitted their
// screen-space commands) hands the frame to the backend, if one is set. Without a backend
// nothing is drawn and nothing else changes.
class RenderSystem : public EngineSystem {
 public:
  static constexpr SystemSlot kSlot = SystemSlot::Render;
  RenderSystem();
  ~RenderSystem() override;

  void Animate(float deltaTime) override;
  void Draw() override;
  void SceneUnloading() override;

  // The running application's system: made on first use, or null when no application runs.
  static RenderSystem* Get();
  // The running application's system when it exists already.
  static RenderSystem* Find();

  // Kept in the order they were enabled.
  template <class T>
  class Registry {
   public:
    void Add(T* item) { items_.push_back(Ref<T>(item)); }
    void Remove(T* item) {
      std::erase_if(items_, [&](const Ref<T>& r) { return !r || r.get() == item; });
    }
    std::vector<T*> live() const {
      std::vector<T*> out;
      out.reserve(items_.size());
      for (const Ref<T>& r : items_) {
        if (T* t = r.get()) out.push_back(t);
      }
      return out;
    }

   private:
    std::vector<Ref<T>> items_;
  };

  // Puts an enabled component on one of the running system's lists, or takes it off again.
  template <class T>
  static void Join(Registry<T> RenderSystem::*list, T* item) {
    if (RenderSystem* system = Get()) (system->*list).Add(item);
  }
  template <class T>
  static void Leave(Registry<T> RenderSystem::*list, T* item) {
    if (RenderSystem* system = Find()) (system->*list).Remove(item);
  }

  Registry<Camera> cameras;
  Registry<Light> lights;
  Registry<Renderer> renderers;
  RenderSettings settings;

  // The first enabled directional light, or null.
  Light* sun() const;
};

}  // namespace sv
