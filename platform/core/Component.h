#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ComponentClass.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Object.h"
#include "platform/time/Routine.h"

namespace sv {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Where a component is in its life. World::Advance is the one place that moves it, and the
// lifecycle methods are called on those moves.
enum class Lifecycle : unsigned char {
  Created,    // made; wakes once its object is active
  Held,       // made while wakes are held; wakes when the hold ends
  Awake,      // Awake ran; not live (its object is inactive or it is disabled), never started
  Enabled,    // live (OnEnable ran), its Start still to come
  Started,    // live and started: it gets the per-frame calls
  Disabled,   // not live, started before
  Destroyed,  // OnDestroy ran; it is freed at the end of the destroy pass
};

// A behaviour attached to a game object. The engine calls the lifecycle methods; a disabled
// component gets no per-frame calls. Override Methods() to make methods callable by name.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const { return live(); }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool paused) {}

  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerStay(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionStay(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}

  // Methods callable by name; the base has none.
  virtual const MethodTable& Methods() const;
  // Calls a named method; false when this class has none of that name.
  bool CallMethod(std::string_view name, const MethodArg& arg = {});
  // The registered class name (kClassName), as the scene dump and the input script name it.
  const std::string& ClassName() const;
  // Its registered class; absent for a component never attached.
  const ComponentClass* componentClass() const { return class_; }
  // The text a label component shows, for the scene dump; empty for everything else.
  virtual std::string LabelText() const { return {}; }

  Coroutine StartCoroutine(Routine routine);
  // Starts a routine method listed in Methods().
  void StartCoroutine(std::string_view methodName);
  void StopCoroutine(const Coroutine& routine);
  void StopAllCoroutines();

  void Invoke(const std::string& methodName, float delay);
  void InvokeRepeating(const std::string& methodName, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(const std::string& methodName);
  bool IsInvoking() const;
  bool IsInvoking(const std::string& methodName) const;

  template <class T>
  T* GetComponent() const;
  void SendMessage(const std::string& methodName, const MethodArg& arg = {},
                   bool requireReceiver = false);

 private:
  friend class GameObject;
  friend class World;

  bool CheckMethod(std::string_view name, std::string_view use) const;
  bool awake() const { return life_ >= Lifecycle::Awake && life_ < Lifecycle::Destroyed; }
  bool live() const { return life_ == Lifecycle::Enabled || life_ == Lifecycle::Started; }
  bool dead() const { return life_ == Lifecycle::Destroyed; }

  GameObject* gameObject_ = nullptr;
  const ComponentClass* class_ = nullptr;
  Lifecycle life_ = Lifecycle::Created;
  bool enabled_ = true;          // the component's own wish, as SetEnabled sets it
  bool destroyQueued_ = false;   // Destroy was asked; it goes at the end of the frame
};

}  // namespace sv

#include "platform/core/GameObject.h"
