/*
 * Defines the game object, which owns its components and answers typed queries about them.
 * AddComponent builds the component and hands it to Attach together with its class record; the
 * queries then go through the component list and test each entry by dynamic cast. Queries over
 * children build on Subtree, and those over parents climb through parentObject. The World and
 * Scene are friends because they work on the private state directly.
 */
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"

namespace sv {

class Transform;
class Scene;

// Made through Create, as the constructor is private. Components are held by unique_ptr, so the
// pointers the queries return are borrowed and must not be deleted.
class GameObject : public Object {
 public:
  // Creates an object in the active scene, under `parent` when given (keeping local pose zero).
  static GameObject* Create(std::string name, Transform* parent = nullptr);
  ~GameObject() override;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // activeSelf is the object's own flag, while activeInHierarchy is the one the searches, Subtree
  // and StartCoroutine test.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    // The class record is taken here, where T is still known; Attach sees only a Component.
    const ComponentClass& type = ComponentClass::Of<T>();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves `component` empty.
    T* raw = component.get();
    Attach(std::move(component), type);
    return raw;
  }

  // Gives the first match in the order of the list, or null when there is none.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = Cast<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = Cast<T>(c.get())) found.push_back(t);
    }
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;

  // This is the live list, not a copy: adding a component while iterating over it can invalidate
  // the iterators.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  void SendMessage(const std::string& methodName, const MethodArg& arg = {},
                   bool requireReceiver = false);
  void BroadcastMessage(const std::string& methodName, const MethodArg& arg = {},
                        bool requireReceiver = false);

  // First active object of that name; a path with slashes walks down from a root.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  // This object and every descendant, parents before children.
  std::vector<GameObject*> Subtree(bool includeInactive = true) const;
  // The object of the parent transform; none at a root.
  GameObject* parentObject() const;

 private:
  friend class World;
  friend class Scene;
  explicit GameObject(std::string name);

  template <class T>
  static T* Cast(Component* c) {
    // A run-time cast, so asking for a base class also finds components of the classes derived
    // from it.
    return dynamic_cast<T*>(c);
  }
  void Attach(std::unique_ptr<Component> component, const ComponentClass& type);
  bool Deliver(const std::string& methodName, const MethodArg& arg);

  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool dying_ = false;
  // Once set, the searches by name and tag pass over the object even while it is still in the
  // World's table.
  bool dead_ = false;
};

// The search begins with this object itself, then goes depth first, so a match deep under the
// first child wins over one on the second child.
template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  for (GameObject* go : Subtree(includeInactive)) {
    if (T* t = go->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  for (GameObject* go : Subtree(includeInactive)) {
    for (T* t : go->GetComponents<T>()) found.push_back(t);
  }
  return found;
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (const GameObject* go = this; go; go = go->parentObject()) {
    // An inactive object is passed over but the climb goes on, unlike in Subtree, where it cuts
    // off its branch. An active parent can still answer for an inactive child.
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* found = go->GetComponent<T>()) return found;
  }
  return nullptr;
}

}  // namespace sv

#include "platform/core/Transform.h"
