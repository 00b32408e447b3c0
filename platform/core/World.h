#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"

namespace sv {

struct ObjectHandle;
class Component;
struct ComponentClass;
class GameObject;
class Object;
class Scheduler;

// The live object table of the running application: the active and the persistent scene,
// every component in creation order for the per-frame calls, and the queues of objects that
// wait to wake, to start and to be destroyed.
class World {
 public:
  explicit World(Scheduler& scheduler);
  ~World();

  static World& Get();

  Scene& activeScene() { return *active_; }
  Scene& persistentScene() { return persistent_; }
  Scheduler& scheduler() { return scheduler_; }

  GameObject* CreateObject(std::string name);
  void Attach(GameObject& owner, std::unique_ptr<Component> component,
              const ComponentClass& type);
  void SetActive(GameObject& object, bool active);
  void SetEnabled(Component& component, bool enabled);
  // An object moved under a parent of another activity becomes active or inactive with it.
  void HierarchyChanged(GameObject& object, bool nowActive);
  void Destroy(Object* object, float delay);
  void MakePersistent(GameObject* object);
  // An object moved under another parent (or out to stand alone) follows its root's scene.
  void Reparented(GameObject& object);

  // While held, new objects and components wait to wake until the last hold ends; a scene
  // build and a template instantiation wake everything they made together.
  void HoldWakes() { ++wakeHolds_; }
  void ReleaseWakes();

  // Frame phases driven by the application.
  void RunStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  void ProcessDestroyed();
  void NotifyQuit();
  void NotifyPause(bool paused);

  // Replacing the active scene, in two steps: every non-persistent object is destroyed, then
  // `info` builds the new one.
  void UnloadActiveScene();
  void BuildActiveScene(const SceneInfo& info);
  void DestroyAll();

  // Every object of both scenes, in creation order.
  std::vector<GameObject*> AllObjects() const;
  const std::vector<Component*>& components() const { return components_; }
  // How many components whose class hears contacts were ever attached: the physics room asks
  // again who listens to each collider when it changes.
  int contactListenersAdded() const { return contactListenersAdded_; }
  // The first live component registered under that class name, in creation order.
  Component* FindByClass(std::string_view className) const;

 private:
  enum class LifeStep { Hold, Wake, Enable, Disable, Start, Destroy };
  void Wake(Component& component);
  void Advance(Component& component, LifeStep step);
  void Activate(GameObject& root);
  void Deactivate(GameObject& root);
  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void DestroyScene(Scene& scene);
  void MoveToScene(GameObject& top, Scene& to);
  void Bury();
  template <class F>
  void ForEachLive(F&& call);

  Scheduler& scheduler_;
  std::unique_ptr<Scene> active_;
  Scene persistent_{-1, "DontDestroyOnLoad"};
  std::vector<Component*> components_;
  std::map<std::string_view, std::vector<Component*>, std::less<>> byClass_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> pendingWake_;
  std::vector<std::shared_ptr<ObjectHandle>> pendingDestroy_;
  std::vector<std::unique_ptr<Component>> buriedComponents_;
  int wakeHolds_ = 0;
  int contactListenersAdded_ = 0;
};

}  // namespace sv
