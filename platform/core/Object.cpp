/*
 * Gives each object a fresh id and a shared liveness cell, which the destructor nulls so that a
 * Ref still holding the cell reads as absent. Requests to destroy or keep an object are passed on
 * to the World.
 */
#include "platform/core/Object.h"

#include <cstdlib>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"

namespace sv {
namespace {
int nextId = 1;
}

Object::Object(std::string name)
    : name_(std::move(name)), id_(nextId++), handle_(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}

Object::~Object() { handle_->target = nullptr; }

void ReportAbsentRef(std::string_view type) {
  Debug::LogError("A Ref<" + std::string(type) +
                  "> was dereferenced while absent (never set, or its target was destroyed)");
  std::abort();
}

void Object::Destroy(Object* object, float delay) {
  if (object) World::Get().Destroy(object, delay);
}

void Object::DontDestroyOnLoad(Object* object) {
  // A component stands for its game object here. Anything that is neither, null included, fails
  // both casts and is ignored.
  if (auto* component = dynamic_cast<Component*>(object)) object = component->gameObject();
  if (auto* go = dynamic_cast<GameObject*>(object)) World::Get().MakePersistent(go);
}

}  // namespace sv
