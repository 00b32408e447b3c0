/*
 * Implements the object side of the scene: creation, walks over the tree, messages by name and
 * searches. Creation, activation and attaching go to the World, which keeps the table of objects
 * that the searches scan in order. Messages run through Deliver on one object, and a broadcast
 * repeats that over the active part of the subtree.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"

namespace sv {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  GameObject* go = World::Get().CreateObject(std::move(name));
  if (parent) go->transform_->SetParent(parent, false);
  return go;
}

void GameObject::SetActive(bool active) { World::Get().SetActive(*this, active); }

void GameObject::Attach(std::unique_ptr<Component> component, const ComponentClass& type) {
  World::Get().Attach(*this, std::move(component), type);
}

GameObject* GameObject::parentObject() const {
  Transform* parent = transform_->parent();
  return parent ? parent->gameObject() : nullptr;
}

// Walks depth first with its own stack instead of recursion. The result is a copied list, so
// callers can change the tree while they go through it.
std::vector<GameObject*> GameObject::Subtree(bool includeInactive) const {
  std::vector<GameObject*> out;
  std::vector<const GameObject*> stack{this};
  while (!stack.empty()) {
    const GameObject* go = stack.back();
    stack.pop_back();
    // Skipping here drops the whole branch, because the children of a skipped object are never
    // pushed.
    if (!includeInactive && !go->activeInHierarchy_) continue;
    out.push_back(const_cast<GameObject*>(go));
    const auto& children = go->transform_->children();
    // Pushed last to first so they pop in sibling order: with children A and B, A and all its
    // descendants come out before B.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      stack.push_back((*it)->gameObject());
    }
  }
  return out;
}

bool GameObject::Deliver(const std::string& methodName, const MethodArg& arg) {
  bool received = false;
  auto self = handle();
  // A called method may add components or destroy this object. The index survives growth of the
  // vector, and the handle's target is tested before each step so the loop ends once the object is
  // gone.
  for (size_t i = 0; i < components_.size() && self->target; ++i) {
    Component& c = *components_[i];
    // The call stands left of the ||, otherwise the first receiver would keep the later components
    // from being called.
    if (!c.dead()) received = c.CallMethod(methodName, arg) || received;
  }
  return received;
}

void GameObject::SendMessage(const std::string& methodName, const MethodArg& arg,
                             bool requireReceiver) {
  if (!Deliver(methodName, arg) && requireReceiver) {
    Debug::LogError("SendMessage " + methodName + " has no receiver!");
  }
}

void GameObject::BroadcastMessage(const std::string& methodName, const MethodArg& arg,
                                  bool requireReceiver) {
  bool received = false;
  for (GameObject* go : Subtree(false)) received = go->Deliver(methodName, arg) || received;
  if (!received && requireReceiver) {
    Debug::LogError("BroadcastMessage " + methodName + " has no receiver!");
  }
}

GameObject* GameObject::Find(std::string_view name) {
  const bool isPath = name.find('/') != std::string_view::npos;
  for (GameObject* go : World::Get().AllObjects()) {
    if (go->dead_ || !go->activeInHierarchy_) continue;
    if (!isPath && go->name() == name) return go;
    if (isPath && !go->transform_->parent()) {
      // A path holds at least one slash, so front() never reads an empty name.
      std::string_view path = name.front() == '/' ? name.substr(1) : name;
      auto slash = path.find('/');
      // For "Menu/Panel/Title" the root must be named "Menu", and its transform then looks for
      // "Panel/Title". A root that doesn't match, or has no active object at that path, leaves the
      // search to go on with the next root.
      if (go->name() != path.substr(0, slash)) continue;
      Transform* found = go->transform_->Find(path.substr(slash + 1));
      if (found && found->gameObject()->activeInHierarchy_) return found->gameObject();
    }
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (GameObject* go : World::Get().AllObjects()) {
    if (!go->dead_ && go->activeInHierarchy_ && go->tag_ == tag) return go;
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (GameObject* go : World::Get().AllObjects()) {
    if (!go->dead_ && go->activeInHierarchy_ && go->tag_ == tag) found.push_back(go);
  }
  return found;
}

}  // namespace sv
