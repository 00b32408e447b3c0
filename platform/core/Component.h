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
  bool isActiveAndEnabled() const { return live_; }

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

  GameObject* gameObject_ = nullptr;
  const ComponentClass* class_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;
  bool wakePending_ = false;
  bool dying_ = false;
  bool dead_ = false;
};

}  // namespace sv

#include "platform/core/GameObject.h"
