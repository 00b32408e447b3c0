/*
 * Forwards a component's requests to its game object, the World and the Scheduler, and runs calls
 * by name through the table Methods() returns. Routines and delayed calls are filed in the
 * scheduler under the component's own pointer, which is how the stop, cancel and query calls find
 * them again. A name is checked when its call is booked, so a missing one is reported then and not
 * when the delay ends.
 */
#include "platform/core/Component.h"

#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"
#include "platform/time/Scheduler.h"

namespace sv {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) { World::Get().SetEnabled(*this, enabled); }

const MethodTable& Component::Methods() const {
  static const MethodTable none;
  return none;
}

bool Component::CallMethod(std::string_view name, const MethodArg& arg) {
  const MethodTable::Call* call = Methods().Find(name);
  if (!call) return false;
  (*call)(*this, arg);
  return true;
}

const std::string& Component::ClassName() const {
  // A static fallback, because the return is a reference and must outlive the call.
  static const std::string unattached = "Component";
  return class_ ? class_->name : unattached;
}

bool Component::CheckMethod(std::string_view name, std::string_view use) const {
  if (Methods().Find(name)) return true;
  // One line per class and name, however often the call is repeated.
  static std::set<std::string> reported;
  // The key leaves out the use, so a name already reported for StartCoroutine stays silent when
  // Invoke asks for it later.
  std::string key = ClassName() + "." + std::string(name);
  if (reported.insert(key).second) {
    Debug::LogError(std::string(use) + ": " + key + " does not exist; the call is skipped");
  }
  return false;
}

Coroutine Component::StartCoroutine(Routine routine) {
  // The object is tested for null first, since a component that was never attached has none; the
  // warning below then shows an empty name.
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                      (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive!");
    return {};
  }
  return World::Get().scheduler().Start(this, std::move(routine));
}

void Component::StartCoroutine(std::string_view methodName) {
  if (CheckMethod(methodName, "StartCoroutine")) CallMethod(methodName);
}

void Component::StopCoroutine(const Coroutine& routine) {
  if (routine) World::Get().scheduler().Stop(routine.id());
}

void Component::StopAllCoroutines() { World::Get().scheduler().StopAll(this); }

void Component::Invoke(const std::string& methodName, float delay) {
  // A one-off call takes the same path as a repeating one, with -1 in place of a rate.
  InvokeRepeating(methodName, delay, -1);
}

void Component::InvokeRepeating(const std::string& methodName, float delay, float repeatRate) {
  if (!CheckMethod(methodName, "Invoke")) return;
  // The closure holds the handle and not `this`, because the call may come due after the component
  // is gone; the target is then null and nothing runs. The name is captured by value, as the
  // caller's string may not last that long.
  auto self = handle();
  World::Get().scheduler().Invoke(this, methodName, [self, methodName] {
    if (auto* c = static_cast<Component*>(self->target)) c->CallMethod(methodName);
  }, delay, repeatRate);
}

void Component::CancelInvoke() { World::Get().scheduler().CancelInvoke(this); }
void Component::CancelInvoke(const std::string& methodName) {
  World::Get().scheduler().CancelInvoke(this, methodName);
}
bool Component::IsInvoking() const { return World::Get().scheduler().IsInvoking(this); }
bool Component::IsInvoking(const std::string& methodName) const {
  return World::Get().scheduler().IsInvoking(this, methodName);
}

void Component::SendMessage(const std::string& methodName, const MethodArg& arg,
                            bool requireReceiver) {
  gameObject_->SendMessage(methodName, arg, requireReceiver);
}

}  // namespace sv
