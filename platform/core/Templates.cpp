/*
 * Keeps builders by name and runs one to make a new object. Both Instantiate overloads go through
 * Build and differ in the placing step they pass: one does nothing, the other sets a world pose.
 */
#include "platform/core/Templates.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/log/Debug.h"

namespace sv {
namespace {

std::map<std::string, Templates::Builder, std::less<>>& Registry() {
  static std::map<std::string, Templates::Builder, std::less<>> templates;
  return templates;
}

// Builds the instance with wakes held, so its components wake only once all of it exists and
// stands at its pose.
GameObject* Build(std::string_view name, Transform* parent,
                  const std::function<void(GameObject&)>& place) {
  auto it = Registry().find(name);
  if (it == Registry().end()) {
    Debug::LogError("The template '" + std::string(name) + "' you want to instantiate is absent");
    return nullptr;
  }
  World& world = World::Get();
  // Each path from here on must reach ReleaseWakes, which is why the lookup that can return early
  // comes first.
  world.HoldWakes();
  GameObject* root = GameObject::Create(std::string(name), parent);
  it->second(*root);
  // Named after the builder has run, so the suffix stands even if the builder renames the root.
  root->SetName(std::string(name) + "(Clone)");
  // Placed after the builder, so the requested pose wins over one the builder set.
  place(*root);
  world.ReleaseWakes();
  return root;
}

}  // namespace

void Templates::Register(const std::string& name, Builder build) {
  // Registering a name again replaces its builder.
  Registry()[name] = std::move(build);
}

bool Templates::Has(std::string_view name) { return Registry().count(name) > 0; }

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
  return Build(name, parent, [](GameObject&) {});
}

GameObject* Templates::Instantiate(std::string_view name, const Vector3& position,
                                   const Quaternion& rotation, Transform* parent) {
  return Build(name, parent, [&](GameObject& root) {
    root.transform()->SetPositionAndRotation(position, rotation);
  });
}

}  // namespace sv
