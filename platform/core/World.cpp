/*
 * Owns the objects of the active and the persistent scene and drives their components through the
 * lifecycle. Objects own their components, while the frame list, the class index and the start and
 * wake queues hold plain pointers to them. Destroy only queues a handle; ProcessDestroyed later
 * runs the callbacks, and Bury takes the plain pointers out of the lists before the memory is
 * freed. Code that frees a component by another route would leave those lists dangling.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Debug.h"
#include "platform/time/Scheduler.h"

namespace sv {
namespace {

World* current = nullptr;

// Objects that become active with `root`: those whose own flag is set along the whole path.
void CollectActivating(GameObject& root, std::vector<GameObject*>& out) {
  // An object whose own flag is off ends the descent, so its children stay inactive even if their
  // own flags are on.
  if (!root.activeSelf()) return;
  out.push_back(&root);
  for (Transform* child : root.transform()->children()) {
    CollectActivating(*child->gameObject(), out);
  }
}

}  // namespace

World::World(Scheduler& scheduler)
    : scheduler_(scheduler), active_(std::make_unique<Scene>(-1, "")) {
  current = this;
}

World::~World() {
  // Comes before `current` is cleared, so callbacks of the dying objects can still reach this
  // world through Get().
  DestroyAll();
  // If another world was constructed after this one, `current` already points to it and must stay.
  if (current == this) current = nullptr;
}

World& World::Get() {
  if (!current) {
    Debug::LogError("no application is running: create an sv::Application first");
    std::abort();
  }
  return *current;
}

GameObject* World::CreateObject(std::string name) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
  GameObject* raw = object.get();
  auto transform = std::make_unique<Transform>();
  transform->gameObject_ = raw;
  // The transform starts out Awake without a callback and is put in neither components_ nor
  // byClass_, so it gets no frame calls and FindByClass does not return it.
  transform->life_ = Lifecycle::Awake;
  transform->class_ = &ComponentClass::Of<Transform>();
  raw->transform_ = transform.get();
  raw->components_.push_back(std::move(transform));
  raw->scene_ = active_.get();
  active_->objects_.push_back(std::move(object));
  return raw;
}

void World::Attach(GameObject& owner, std::unique_ptr<Component> component,
                   const ComponentClass& type) {
  Component& c = *component;
  c.gameObject_ = &owner;
  c.class_ = &type;
  owner.components_.push_back(std::move(component));
  components_.push_back(&c);
  // The key is a view of the type's name, so that text must outlive the map.
  byClass_[type.name].push_back(&c);
  if (type.hearsContacts) ++contactListenersAdded_;
  // Wake can run Awake and OnEnable before Attach returns, which is why the component is entered
  // in its owner and the lists first.
  if (wakeHolds_ > 0) {
    Advance(c, LifeStep::Hold);
  } else {
    Wake(c);
  }
}

void World::ReleaseWakes() {
  // Holds nest: with two open, the first release leaves the count at 1 and returns, and the second
  // wakes the batch.
  if (--wakeHolds_ > 0) return;
  auto batch = std::move(pendingWake_);
  pendingWake_.clear();
  for (Component* c : batch) {
    // A callback earlier in the batch may have destroyed this component, which is then no longer
    // Held.
    if (c->life_ == Lifecycle::Held) Wake(*c);
  }
}

// A held component that meets an inactive object waits, made but not awake, for its object.
void World::Wake(Component& c) {
  if (c.life_ == Lifecycle::Held) c.life_ = Lifecycle::Created;
  // The component stays Created here, and Activate calls Wake again once the object becomes
  // active.
  if (!c.gameObject_->activeInHierarchy_) return;
  Advance(c, LifeStep::Wake);
  // Both flags are read after Awake, since that callback may disable the component or deactivate
  // its object.
  if (c.enabled_ && c.gameObject_->activeInHierarchy_) Advance(c, LifeStep::Enable);
}

// The one place a component's lifecycle moves; a step that does not apply to where the
// component is does nothing. The state changes before the callback, so a callback that
// steps the same component again (a disable from OnEnable) sees where it is.
void World::Advance(Component& c, LifeStep step) {
  using L = Lifecycle;
  const L from = c.life_;
  switch (step) {
    case LifeStep::Hold:
      if (from != L::Created) return;
      c.life_ = L::Held;
      pendingWake_.push_back(&c);
      return;
    case LifeStep::Wake:
      if (from != L::Created) return;
      c.life_ = L::Awake;
      c.Awake();
      return;
    case LifeStep::Enable:
      if (from != L::Awake && from != L::Disabled) return;
      c.life_ = from == L::Awake ? L::Enabled : L::Started;
      // Only the first enabling queues a Start; a component coming back from Disabled goes
      // straight to Started.
      if (from == L::Awake) pendingStart_.push_back(&c);
      c.OnEnable();
      return;
    case LifeStep::Disable:
      if (!c.live()) return;
      // Disabled before its Start, a component falls back to Awake and is queued again on the next
      // enable. It may then sit in pendingStart_ twice, but the first entry makes it Started and
      // the second does nothing.
      c.life_ = from == L::Enabled ? L::Awake : L::Disabled;
      c.OnDisable();
      return;
    case LifeStep::Start:
      if (from != L::Enabled) return;
      c.life_ = L::Started;
      c.Start();
      return;
    case LifeStep::Destroy:
      if (from == L::Destroyed) return;
      Advance(c, LifeStep::Disable);
      c.life_ = L::Destroyed;
      // `from` is the state before the disable step above. A component that never woke gets no
      // OnDestroy, and neither does the transform.
      if (from != L::Created && from != L::Held && &c != c.gameObject_->transform_) c.OnDestroy();
      return;
  }
}

void World::SetActive(GameObject& object, bool active) {
  if (object.activeSelf_ == active) return;
  object.activeSelf_ = active;
  Transform* parent = object.transform_->parent();
  // Under an inactive parent only the object's own flag changes; CollectActivating reads it when
  // the parent becomes active.
  if (parent && !parent->gameObject()->activeInHierarchy_) return;
  if (active) Activate(object);
  else Deactivate(object);
}

void World::Activate(GameObject& root) {
  std::vector<GameObject*> woken;
  CollectActivating(root, woken);
  // The flags of the whole group are set before the first callback, so an Awake that looks at
  // another object of the group finds it active already.
  for (GameObject* go : woken) go->activeInHierarchy_ = true;
  for (GameObject* go : woken) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      // Held components are left to ReleaseWakes. The transform is skipped because Wake could
      // enable it and queue it for a Start.
      if (c.life_ != Lifecycle::Held && &c != go->transform_) Wake(c);
    }
  }
}

void World::Deactivate(GameObject& root) {
  std::vector<GameObject*> dimmed;
  for (GameObject* go : root.Subtree(false)) dimmed.push_back(go);
  for (GameObject* go : dimmed) go->activeInHierarchy_ = false;
  for (GameObject* go : dimmed) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Component& c = *go->components_[i];
      Advance(c, LifeStep::Disable);
      scheduler_.StopAll(&c);
    }
  }
}

void World::HierarchyChanged(GameObject& object, bool nowActive) {
  if (nowActive) Activate(object);
  else Deactivate(object);
}

void World::SetEnabled(Component& c, bool enabled) {
  if (c.enabled_ == enabled) return;
  c.enabled_ = enabled;
  // The stored flag is enough here, because Wake reads it when the object becomes active.
  if (!c.gameObject_->activeInHierarchy_) return;
  Advance(c, enabled ? LifeStep::Enable : LifeStep::Disable);
}

void World::Destroy(Object* object, float delay) {
  if (delay > 0) {
    auto handle = object->handle();
    scheduler_.Invoke(object, "Destroy", [this, handle] {
      // The object may be gone when the delay ends; the handle's target is then null and nothing
      // happens.
      if (handle->target) Destroy(handle->target, 0);
    }, delay);
    return;
  }
  if (auto* go = dynamic_cast<GameObject*>(object)) {
    if (go->dying_) return;
    go->dying_ = true;
  } else if (auto* c = dynamic_cast<Component*>(object)) {
    if (c->destroyQueued_) return;
    if (c == c->gameObject_->transform_) {
      Debug::LogError("Can't destroy the Transform of " + c->gameObject_->name());
      return;
    }
    c->destroyQueued_ = true;
  }
  pendingDestroy_.push_back(object->handle());
}

void World::ProcessDestroyed() {
  // Callbacks may queue more objects, so batches are taken until none is left. Each batch is
  // buried before the next, and handles of freed objects are skipped by the null check.
  while (!pendingDestroy_.empty()) {
    auto batch = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (const auto& handle : batch) {
      Object* target = handle->target;
      if (!target) continue;
      if (auto* go = dynamic_cast<GameObject*>(target)) DestroyNow(*go);
      else DestroyNow(*static_cast<Component*>(target));
    }
    Bury();
  }
}

void World::DestroyNow(GameObject& object) {
  // A child queued beside its parent may have died with it earlier in the same batch, before Bury
  // frees either.
  if (object.dead_) return;
  std::vector<GameObject*> subtree = object.Subtree(true);
  // Every component of the subtree is disabled before any of them is destroyed.
  for (GameObject* go : subtree) {
    go->dying_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Advance(*go->components_[i], LifeStep::Disable);
    }
  }
  for (GameObject* go : subtree) {
    for (size_t i = 0; i < go->components_.size(); ++i) {
      Advance(*go->components_[i], LifeStep::Destroy);
    }
  }
  // Waits until the callbacks above have run, so they still find the object in its place in the
  // hierarchy.
  object.transform_->Unlink();
  for (GameObject* go : subtree) {
    go->dead_ = true;
    scheduler_.Drop(go);
    for (auto& c : go->components_) {
      // Does nothing for components destroyed above; it catches those that a callback attached to
      // an object whose loop had already ended.
      Advance(*c, LifeStep::Destroy);
      scheduler_.Drop(c.get());
    }
  }
}

void World::DestroyNow(Component& c) {
  if (c.dead()) return;
  Advance(c, LifeStep::Destroy);
  scheduler_.Drop(&c);
  auto& owned = c.gameObject_->components_;
  auto it = std::find_if(owned.begin(), owned.end(), [&](const auto& p) { return p.get() == &c; });
  if (it == owned.end()) return;
  // The component is kept alive until Bury, because the frame list, class index and queues still
  // point to it.
  buriedComponents_.push_back(std::move(*it));
  owned.erase(it);
}

void World::Bury() {
  auto dead = [](Component* c) { return c->dead(); };
  for (Component* c : components_) {
    if (c->dead()) std::erase(byClass_[c->class_->name], c);
  }
  std::erase_if(components_, dead);
  std::erase_if(pendingStart_, dead);
  std::erase_if(pendingWake_, dead);
  // Dead objects are moved aside and freed when this local goes out of scope, after the lists
  // above and the scene vectors no longer refer to them.
  std::vector<std::unique_ptr<GameObject>> grave;
  for (Scene* scene : {active_.get(), &persistent_}) {
    auto& objects = scene->objects_;
    for (auto& go : objects) {
      if (go->dead_) grave.push_back(std::move(go));
    }
    std::erase_if(objects, [](const auto& go) { return go == nullptr; });
  }
  buriedComponents_.clear();
}

void World::MakePersistent(GameObject* object) {
  if (object->transform_->parent()) {
    Debug::LogWarning("DontDestroyOnLoad only works for root objects: " + object->name());
    return;
  }
  MoveToScene(*object, persistent_);
}

void World::Reparented(GameObject& object) {
  // An object without a parent is its own root, so it resolves to its present scene and
  // MoveToScene returns at once.
  Transform* root = object.transform_;
  while (root->parent()) root = root->parent();
  MoveToScene(object, *root->gameObject()->scene_);
}

// A subtree's objects move from the scene that owns them to `to`. A child that leaves a root
// to stand alone stays where it was.
void World::MoveToScene(GameObject& top, Scene& to) {
  if (top.scene_ == &to) return;
  for (GameObject* go : top.Subtree(true)) {
    auto& from = go->scene_->objects_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == go; });
    if (it == from.end()) continue;
    // Only ownership moves; the object keeps its address, so plain pointers to it stay valid.
    to.objects_.push_back(std::move(*it));
    from.erase(it);
    go->scene_ = &to;
  }
}

template <class F>
void World::ForEachLive(F&& call) {
  // Components added during the pass wait for the next frame; the vector may grow meanwhile.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // A component disabled or destroyed earlier in the same pass is no longer Started and is
    // skipped. Entries leave the vector only in Bury, which therefore must not run inside a pass.
    if (c->life_ == Lifecycle::Started) call(*c);
  }
}

void World::RunStarts() {
  // A Start may attach or enable further components; they get their own Start within this same
  // call.
  while (!pendingStart_.empty()) {
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : batch) Advance(*c, LifeStep::Start);
  }
}

void World::RunFixedUpdate() {
  ForEachLive([](Component& c) { c.FixedUpdate(); });
}
void World::RunUpdate() {
  ForEachLive([](Component& c) { c.Update(); });
}
void World::RunLateUpdate() {
  ForEachLive([](Component& c) { c.LateUpdate(); });
}

void World::NotifyQuit() {
  // Unlike ForEachLive, the size is read again each time, so components attached by a callback are
  // visited too.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->awake()) components_[i]->OnApplicationQuit();
  }
}

void World::NotifyPause(bool paused) {
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->live()) components_[i]->OnApplicationPause(paused);
  }
}

// The scene's roots go through the normal destroy path. Objects that the dying ones make in
// that scene meanwhile go the same way, with an error; a scene that keeps making them is
// freed after a few passes, its last objects without their callbacks but never a routine or a
// delayed call left behind.
void World::DestroyScene(Scene& scene) {
  constexpr int kPasses = 4;
  // Passes 0 to 3 destroy. Passes 1 to 4 first log what was left over, and pass 4 then breaks out
  // to the forced cleanup below.
  for (int pass = 0; !scene.objects_.empty(); ++pass) {
    if (pass > 0) {
      Debug::LogError(std::to_string(scene.objects_.size()) +
                      " objects were made while the scene '" + scene.name() +
                      "' was unloading; they are destroyed too");
    }
    if (pass == kPasses) break;
    for (GameObject* root : scene.GetRootGameObjects()) Destroy(root, 0);
    ProcessDestroyed();
  }
  for (auto& go : scene.objects_) {
    go->dead_ = true;
    scheduler_.Drop(go.get());
    for (auto& c : go->components_) {
      c->life_ = Lifecycle::Destroyed;
      scheduler_.Drop(c.get());
    }
  }
  Bury();
}

void World::UnloadActiveScene() { DestroyScene(*active_); }

void World::BuildActiveScene(const SceneInfo& info) {
  // Frees the old Scene, so UnloadActiveScene has to come first. It also has to precede the build,
  // since CreateObject puts new objects into active_.
  active_ = std::make_unique<Scene>(info.buildIndex, info.name);
  HoldWakes();
  if (info.build) info.build(*active_);
  ReleaseWakes();
}

void World::DestroyAll() {
  DestroyScene(*active_);
  DestroyScene(persistent_);
  pendingDestroy_.clear();
}

Component* World::FindByClass(std::string_view className) const {
  auto found = byClass_.find(className);
  if (found == byClass_.end()) return nullptr;
  for (Component* c : found->second) {
    if (c->live()) return c;
  }
  return nullptr;
}

std::vector<GameObject*> World::AllObjects() const {
  std::vector<GameObject*> all;
  // Persistent objects come first, then those of the active scene. The cast gives both list
  // elements the same type, which the braced list needs.
  for (const Scene* scene : {&persistent_, static_cast<const Scene*>(active_.get())}) {
    for (const auto& go : scene->objects_) all.push_back(go.get());
  }
  return all;
}

}  // namespace sv
